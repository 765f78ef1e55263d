// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/view_lens.h"

#include <cmath>

#include "sim/world.h"

namespace skid {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTopViewDistance = 40.0f;

// Where a side of the view volume meets the plane kTopViewDistance in front of
// the eye. The side's plane is (-scale, 0, -1, 0) before it is made unit length,
// scale being the projection's diagonal element for that axis. Each step keeps
// the precision the GL path had: float planes normalised in double.
float sideAtTopView(float scale) {
  const float across = -scale;
  const float along = -1.0f;
  const double length = std::sqrt(double(across) * across + 0.0 + double(along) * along);
  const float a = static_cast<float>(across / length);
  const float c = static_cast<float>(along / length);
  return -(0.0f + c * -kTopViewDistance + 0.0f) / a;
}

}  // namespace

double aspectOf(int width, int height) { return height > 0 ? static_cast<double>(width) / height : 1.0; }

GroundExtents topViewGroundExtents(int width, int height) {
  const double halfAngle = kFieldOfViewDegrees / 2 * kPi / 180;
  const double cotangent = std::cos(halfAngle) / std::sin(halfAngle);
  // The GL keeps the projection in single precision.
  const auto xScale = static_cast<float>(cotangent / aspectOf(width, height));
  const auto yScale = static_cast<float>(cotangent);
  return {sideAtTopView(xScale), sideAtTopView(yScale)};
}

void fitGroundToView(World& world, int width, int height) {
  if (world.groundReady) return;
  const GroundExtents extents = topViewGroundExtents(width, height);
  world.groundHalfWidth = extents.halfWidth;
  world.groundHalfDepth = extents.halfDepth;
  world.groundReady = true;
}

}  // namespace skid
