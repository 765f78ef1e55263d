// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lens every view of the saver looks through, decided here so that the
// simulation knows the ground it drives on without asking the renderer: the
// renderer sets its projection from the same numbers.
#pragma once

namespace skid {

struct World;

// Vertical field of view and near plane of every frame's projection.
inline constexpr double kFieldOfViewDegrees = 45.0;
inline constexpr double kNearDistance = 0.25;

// Width over height; a window with no height counts as square, since it shows
// nothing either way.
double aspectOf(int width, int height);

struct GroundExtents {
  float halfWidth = 0.0f;
  float halfDepth = 0.0f;
};

// The ground exactly as large as the top view's picture 40 units below the eye,
// so the saver starts out looking like the desktop it covers. The numbers are
// those the GL's own single-precision projection gives, bit for bit.
GroundExtents topViewGroundExtents(int width, int height);

// Once per world, after its first update: the cars wait for the ground.
void fitGroundToView(World& world, int width, int height);

}  // namespace skid
