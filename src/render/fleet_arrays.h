// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The client-side vertex arrays the fleet is drawn from, refilled every frame:
// all the skid marks as one strip and all the shadows as one list of triangles,
// each handed to the GL in a single draw. They keep their capacity, so a running
// saver allocates nothing per frame once the ring of trails has filled.
#pragma once
#include <vector>

#include "core/math3d.h"

namespace skid {

struct Car;

struct TexturedPoint {
  float s, t;
  Vec3 position;
};

struct FleetArrays {
  std::vector<Vec3> markPositions;
  std::vector<float> markColours;  // RGBA per mark vertex
  std::vector<TexturedPoint> shadowCorners;
  std::vector<const Car*> carsByPaint;
};

}  // namespace skid
