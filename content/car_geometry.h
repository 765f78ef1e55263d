// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The jointed model of a car type, built from its design.
#pragma once
#include "car_atlas.h"
#include "car_design.h"
#include "formats/ms3d_model.h"

namespace skid::content {

// The joints every car model has, in this order; driving turns 5 to 11.
namespace carjoint {
inline constexpr int kRoot = 0;
inline constexpr int kChassis = 1;
inline constexpr int kFrontAxle = 2;
inline constexpr int kRearAxle = 3;
inline constexpr int kBodyMount = 4;
inline constexpr int kSteerLeft = 5;  // front pivots: their local z is the world's up
inline constexpr int kSteerRight = 6;
inline constexpr int kRearLeft = 7;  // rear wheels: they spin about their local x
inline constexpr int kRearRight = 8;
inline constexpr int kFrontLeft = 9;  // front wheels: they spin about their local y
inline constexpr int kFrontRight = 10;
inline constexpr int kBody = 11;  // last: pitches about its x and rolls about its z
inline constexpr int kCount = 12;
}  // namespace carjoint

inline constexpr int kWheelSegments = 24;

struct CarMesh {
  Ms3dModel model;
  Blueprint blueprint;  // what the paint job's drawings must cover
};

CarMesh buildCarMesh(const CarDesign& design);

}  // namespace skid::content
