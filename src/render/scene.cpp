// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/scene.h"

#include "render/background_loader.h"
#include "render/background_texture.h"
#include "render/gl_state.h"
#include "render/ground.h"
#include "render/sky_cover.h"
#include "platform/seam/gl.h"
#include "render/camera_view.h"
#include "render/fleet.h"
#include "render/start_preparation.h"
#include "sim/view_lens.h"
#include "settings/folder_path.h"
#include "settings/settings.h"

namespace skid {

Scene::~Scene() { release(); }

DataLoad Scene::start(int width, int height, Settings& newSettings, PreparedStart prepared) {
  settings = &newSettings;
  glCullFace(GL_BACK);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  settings->dataPath = withFinalSeparator(settings->dataPath);
  farDistance = 3000.0f;
  if (world) {
    releaseWorld(*world);
    world.reset();
  }
  world = std::make_unique<RenderedWorld>();
  backdrop.release();
  setViewportSize(width, height);
  setupLights();
  PreparedBackground background = std::move(prepared.background);
  if (setUpWorld(*world, *settings, std::move(prepared)) == DataLoad::Unusable) return DataLoad::Unusable;
  // A screen grab that failed after the preparation began falls back to a
  // picture only now, in series.
  if (background.preparedFor == settings->BGType) {
    useBackground(background, *settings);
  } else {
    loadBackground(*settings, groundFactsOf(*settings));
  }
  return DataLoad::Loaded;
}

void Scene::setViewportSize(int width, int height) {
  viewportWidth = width;
  viewportHeight = height;
}

void Scene::advance(double t) {
  frameTime = t;
  totalTime += t;
  if (!world) return;
  updateWorld(*world, static_cast<float>(frameTime));
  updateCamera(*world, static_cast<float>(frameTime));
  fitGroundToView(*world, viewportWidth, viewportHeight);
}

void Scene::draw() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  setProjection(viewportWidth, viewportHeight, farDistance);
  if (world) {
    RenderedWorld& w = *world;
    lookThroughCamera(w.camera);
    const bool skyShown = settings && settings->WantSky && w.skyList != 0 &&
                          !groundHidesSky(w, viewportWidth, viewportHeight, settings->TileBG);
    if (skyShown) glCallList(w.skyList);

    glDisable(GL_DEPTH_TEST);
    drawGround(w, skyShown);
    glEnable(GL_DEPTH_TEST);

    glEnable(GL_CULL_FACE);
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    // Without the sky nothing has written depth yet: the marks and shadows pass
    // any depth test there is.
    drawCarsAndTrails(w, skyShown ? FleetDepth::Tested : FleetDepth::Untouched);
    glPopMatrix();
    glDisable(GL_CULL_FACE);
  }
  glDisable(GL_TEXTURE_2D);
}

void Scene::drawGround(const RenderedWorld& w, bool skyShown) {
  const bool tiled = settings && settings->TileBG;
  // The sky writes depth as well, which a kept picture would not give back.
  const bool keepable = !skyShown;
  BackdropView view;
  if (keepable) {
    view = currentBackdropView(w.groundHalfWidth, w.groundHalfDepth, tiled);
    if (backdrop.drawKept(view)) return;
  }
  glNormal3f(0, 1, 0);
  glBindTexture(GL_TEXTURE_2D, backgroundTexture());
  if (tiled) {
    drawTiledGround(w.groundHalfWidth, w.groundHalfDepth);
  } else {
    drawGroundQuad(w.groundHalfWidth, w.groundHalfDepth);
  }
  if (keepable) backdrop.offer(view);
}

void Scene::release() {
  settings = nullptr;
  backdrop.release();
  if (world) {
    releaseWorld(*world);
    world.reset();
  }
  releaseBackgroundTexture();
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_CULL_FACE);
}

void releaseWorld(RenderedWorld& world) {
  world.carTypes.clear();
  world.catalogue.release();
  tearDownWorld(world);
}

}  // namespace skid
