// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The camera director: a top view that shows the desktop as it was, alternating
// with orbiting, chasing, car-mounted and roadside shots, always gliding, never
// cutting.
#pragma once
#include <cstdint>

#include "core/math3d.h"

namespace skid {

struct World;

enum CameraMode : std::int32_t {
  TopView = 0,
  TiltedOrbit = 1,
  TumblingOrbit = 2,
  CarOrbit = 3,
  CarMounted = 4,
  Roadside = 5,
};

struct CameraDirector {
  Vec3 eye{0, 40, 0};
  Vec3 eyeTarget{0, 40, 0};
  Vec3 lookAt{0, 0, 0};
  Vec3 lookTarget{0, 0, 0};
  Vec3 up{0, 0, -1};
  Vec3 upTarget{0, 0, -1};
  Vec3 spinRate;  // degrees per second about x, y, z
  Vec3 offset;    // eye offset from the followed car
  Vec3 aim;       // car-mounted: point looked at in the body frame; roadside: x = countdown
  float speed = 0.0f;
  float targetSpeed = 0.0f;
  float modeTimer = 15.0f;
  float settleTimer = 0.0f;
  std::int32_t mode = TopView;
  std::int32_t targetCar = 0;
};

// Moves the camera by dt; the renderer then looks through it (lookThroughCamera).
void updateCamera(World& world, float dt);

}  // namespace skid
