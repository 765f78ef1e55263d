// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/car.h"
#include "sim/skid_trail.h"
#include "sim/world.h"

namespace skid {

void move(Car& car, float t) {
  physicsStep(car, t);
  animateJoints(car, t);
}

void updateWorld(World& world, float t) {
  // No car moves before the ground's extents are known: they enter beyond its edges.
  if (!world.groundReady) return;
  // One car at a time: each sees those before it already moved this frame.
  for (Car& car : world.cars) {
    think(car, t, world);
    move(car, t);
    collide(car, world);
  }
  fadeTrails(world, t);
}

}  // namespace skid
