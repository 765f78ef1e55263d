// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the simulation knows of a car type: the skeleton every car of it copies
// and the driving numbers of its pack header. The renderer's car type extends it
// with the textures and display lists it draws the cars with.
#pragma once
#include <cstdint>
#include <memory>

#include "sim/car_skeleton.h"

namespace skid {

struct CarBlueprint {
  std::unique_ptr<CarSkeleton> skeleton;
  std::uint32_t flags = 0;  // bit 2 (4): no body lean; bit 3 (8): lean 0.15
  std::int32_t maxThrottle = 0;
  std::int32_t mass = 0;
  std::int32_t maxSteer = 0;  // thousandths of a radian
  std::int32_t steerRate = 0;

  CarBlueprint() = default;
  CarBlueprint(const CarBlueprint&) = delete;
  CarBlueprint& operator=(const CarBlueprint&) = delete;
  virtual ~CarBlueprint() = default;
};

}  // namespace skid
