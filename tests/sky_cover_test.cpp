// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/sky_cover.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/process_state.h"
#include "formats/ms3d_model.h"
#include "host/saver_host.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/picture_screen.h"
#include "settings/settings.h"
#include "render/rendered_world.h"
#include "support/isolated_settings.h"

namespace skid {
namespace {

Ms3dModel oneTriangle(Vec3 a, Vec3 b, Vec3 c) {
  Ms3dModel model;
  for (Vec3 p : {a, b, c}) {
    Ms3dVertex vertex;
    vertex.position[0] = p.x;
    vertex.position[1] = p.y;
    vertex.position[2] = p.z;
    model.vertices.push_back(vertex);
  }
  Ms3dTriangle triangle;
  triangle.vertexIndices[1] = 1;
  triangle.vertexIndices[2] = 2;
  model.triangles.push_back(triangle);
  return model;
}

TEST(SkyCover, NearestDistanceFromTheOriginToTheTriangles) {
  struct Case {
    const char* what;
    Vec3 a, b, c;
    float distance;
  } cases[] = {
      {"the face straight ahead", {-5, -5, 7}, {5, -5, 7}, {0, 5, 7}, 7},
      {"an edge nearest", {3, -5, 4}, {3, 5, 4}, {9, 0, 4}, 5},
      {"a corner nearest", {0, 6, 8}, {0, 9, 12}, {3, 9, 8}, 10},
      {"no area: its edges", {-4, 3, 0}, {4, 3, 0}, {8, 3, 0}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(nearestDistanceFromOrigin(oneTriangle(c.a, c.b, c.c)), c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(nearestDistanceFromOrigin(oneTriangle(c.c, c.b, c.a)), c.distance, 1e-4f) << c.what << ", turned";
  }
  Ms3dModel broken = oneTriangle({0, 0, 9}, {1, 0, 9}, {0, 1, 9});
  broken.triangles[0].vertexIndices[2] = 3;
  EXPECT_EQ(nearestDistanceFromOrigin(broken), 0.0f) << "a vertex the model lacks";
  EXPECT_EQ(nearestDistanceFromOrigin(Ms3dModel{}), 0.0f) << "no triangles";
}

TEST(SkyCover, OnlyViewsDownOntoTheOpaqueGroundWellInsideTheSkyHideIt) {
  struct Case {
    const char* what;
    Vec3 eye, lookAt, up;
    bool tiled;
    float skyDistance;
    bool hidden;
  } cases[] = {
      {"top view, tiled", {0, 40, 0}, {0, 0, 0}, {0, 0, -1}, true, 2000, true},
      {"top view, one picture edge to edge", {0, 40, 0}, {0, 0, 0}, {0, 0, -1}, false, 2000, true},
      {"top view from higher up, one picture", {0, 41, 0}, {0, 0, 0}, {0, 0, -1}, false, 2000, false},
      {"top view drifted sideways, one picture", {1, 40, 0}, {1, 0, 0}, {0, 0, -1}, false, 2000, false},
      {"looking down at a slant, tiled", {0, 30, 30}, {0, 0, 0}, {0, 1, 0}, true, 2000, true},
      {"the horizon in view", {0, 5, 60}, {0, 4, 0}, {0, 1, 0}, true, 2000, false},
      {"under the ground", {0, -10, 0}, {0, -40, 0}, {0, 0, -1}, true, 2000, false},
      {"a sky too close", {0, 40, 0}, {0, 0, 0}, {0, 0, -1}, true, 70, false},
      {"no sky measured", {0, 40, 0}, {0, 0, 0}, {0, 0, -1}, true, 0, false},
  };
  for (const Case& c : cases) {
    RenderedWorld world;
    // The ground of a 16:9 window's top view from 40 above.
    world.groundHalfWidth = 29.4567f;
    world.groundHalfDepth = 16.5694f;
    world.groundReady = true;
    world.skyNearestDistance = c.skyDistance;
    world.camera.eye = c.eye;
    world.camera.lookAt = c.lookAt;
    world.camera.up = c.up;
    EXPECT_EQ(groundHidesSky(world, 1920, 1080, c.tiled), c.hidden) << c.what;
  }
  RenderedWorld unready;
  unready.skyNearestDistance = 2000;
  EXPECT_FALSE(groundHidesSky(unready, 1920, 1080, true)) << "no ground yet";
}

// The whole claim, on a real GL: frames where the sky is left out are the frames
// drawn with it, byte for byte, cars and marks included.
TEST(SkyCover, LeavingTheHiddenSkyOutChangesNoPixel) {
  constexpr int kWidth = 192, kHeight = 108;
  const auto frames = [](bool skyAlwaysDrawn, int& hiddenFrames) {
    processState().quit.clear();
    testing::IsolatedSettings isolated;
    platform::PictureScreen screen(kWidth, kHeight);
    platform::OffscreenSaverWindow window(kWidth, kHeight, screen);
    SaverHost host(window);
    SaverHost::Options options;
    options.seed = 5;
    options.adjustSettings = [](Settings& s, bool&) {
      s.NumCars = 40;
      s.WantSky = true;
    };
    EXPECT_EQ(host.create(options), StartResult::Running);
    RenderedWorld& world = *host.scene()->world;
    if (skyAlwaysDrawn) world.skyNearestDistance = 0;
    std::vector<std::vector<std::uint8_t>> shots;
    for (int frame = 1; frame <= 360; ++frame) {
      window.clock().advance(1.0 / 30);
      host.frame();
      hiddenFrames += groundHidesSky(world, kWidth, kHeight, true) ? 1 : 0;
      if (frame % 60 == 0) shots.push_back(window.context()->pixels());
    }
    host.destroy();
    processState().quit.clear();
    return shots;
  };
  int hiddenWithout = 0, hiddenWith = 0;
  const auto withoutSky = frames(false, hiddenWithout);
  const auto withSky = frames(true, hiddenWith);
  EXPECT_GT(hiddenWithout, 300) << "the top view should hide the sky";
  EXPECT_EQ(hiddenWith, 0);
  ASSERT_EQ(withoutSky.size(), withSky.size());
  for (std::size_t i = 0; i < withSky.size(); ++i) EXPECT_TRUE(withoutSky[i] == withSky[i]) << "frame " << (i + 1) * 60;
}

}  // namespace
}  // namespace skid
