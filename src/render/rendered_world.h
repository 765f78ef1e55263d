// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The World as the renderer holds it: the simulated world plus the GL objects
// drawn around its cars, which the simulation never touches.
#pragma once
#include <cstdint>
#include <vector>

#include "render/car_type.h"
#include "render/fleet_arrays.h"
#include "render/texture.h"
#include "sim/world.h"

namespace skid {

struct RenderedWorld : World {
  std::vector<LoadedCarType> carTypes;  // one per catalogue entry, in its order
  std::vector<Texture> skyTextures;
  std::uint32_t skyList = 0;
  float skyNearestDistance = 0.0f;  // from the origin to the nearest sky triangle
  std::uint32_t shadowTexture = 0;
  FleetArrays fleetArrays;  // what the fleet's last frame was drawn from
};

}  // namespace skid
