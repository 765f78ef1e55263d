// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The top-level object of the running saver: it owns the World, advances it each
// frame and draws sky, ground picture and cars in that order.
#pragma once
#include <cstdint>
#include <memory>

#include "render/backdrop_cache.h"
#include "render/data_load.h"
#include "render/rendered_world.h"

namespace skid {

struct PreparedStart;
struct Settings;

class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Builds the World and the ground picture from what was prepared for these
  // settings. Unusable after a failure whose error has been shown; the scene
  // then holds what it made, for release, and the start ends.
  DataLoad start(int viewportWidth, int viewportHeight, Settings& settings, PreparedStart prepared);
  void setViewportSize(int width, int height);
  // Lets frameTime seconds pass: the cars drive, collide and leave skid marks,
  // and the camera director moves on.
  void advance(double frameTime);
  // Draws the world as it stands. The ground's extents, which decide where cars
  // may enter, are found here, where the projection is set.
  void draw();
  // Frees the World, its GL objects and the ground picture; needs the context.
  void release();

  double totalTime = 0.0;
  double frameTime = 0.0;
  std::int32_t viewportWidth = 0;
  std::int32_t viewportHeight = 0;
  std::unique_ptr<RenderedWorld> world;
  float farDistance = 3000.0f;
  Settings* settings = nullptr;
  BackdropCache backdrop;

 private:
  // The ground picture over the cleared frame, or the kept picture of both.
  void drawGround(const RenderedWorld& world, bool skyShown);
};

// Releases the catalogue, then everything the fleet set-up made.
void releaseWorld(RenderedWorld& world);

}  // namespace skid
