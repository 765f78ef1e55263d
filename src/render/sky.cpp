// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/sky.h"

#include "render/rendered_world.h"
#include "render/sky_cover.h"
#include "platform/seam/gl.h"
#include "render/car_model.h"
#include "sim/car_skeleton.h"
#include "formats/ms3d_model.h"

namespace skid {

namespace {

constexpr const char* kSkyPackName = "b1.mrw";
// The sky is modelled small; this puts it well around the ground and the cameras.
constexpr float kSkyScale = 500.0f;

}  // namespace

DecodedSky decodeSky(const std::string& dataFolder, bool wantSky) {
  DecodedSky sky;
  if (wantSky && decodeSkyPackage(dataFolder + kSkyPackName, sky.package)) {
    scaleModel(sky.package.model, kSkyScale);
    sky.nearestDistance = nearestDistanceFromOrigin(sky.package.model);
  }
  return sky;
}

DataLoad setUpSky(RenderedWorld& world, DecodedSky& sky, bool wantSky) {
  if (!wantSky) return DataLoad::LeftOut;
  world.skyTextures.clear();
  world.skyList = 0;

  if (const DataLoad textures = uploadSkyTextures(sky.package, world.skyTextures); textures != DataLoad::Loaded)
    return textures;
  world.skyNearestDistance = sky.nearestDistance;

  world.skyList = glGenLists(1);
  if (world.skyList == 0) return DataLoad::LeftOut;
  glNewList(world.skyList, GL_COMPILE);
  glDisable(GL_LIGHTING);  // the sky shows its textures as painted
  drawTexturedModel(sky.package.model, &world.skyTextures);
  glEnable(GL_LIGHTING);
  glEndList();
  return DataLoad::Loaded;
}

}  // namespace skid
