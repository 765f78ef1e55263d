// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The layout of a car's paint-job texture: one 256 x 256 picture holds four
// drawings of the car (from above, the side, the front and the rear), the wheel,
// the tread, a sign and small cells of plain colours. Every face of the model
// takes its texture coordinates from the drawing that looks at it most squarely,
// so a livery is painted once, in model coordinates, and lands on every face.
#pragma once
#include "core/math3d.h"
#include "car_design.h"

namespace skid::content {

inline constexpr int kAtlasSize = 256;

struct AtlasRect {
  int x0, y0, x1, y1;  // pixels, [x0, x1) x [y0, y1), y downward
};

namespace atlas {
inline constexpr AtlasRect kTop{0, 0, 96, 256};
inline constexpr AtlasRect kSide{96, 0, 256, 80};
inline constexpr AtlasRect kFront{96, 80, 176, 160};
inline constexpr AtlasRect kRear{176, 80, 256, 160};
inline constexpr AtlasRect kWheel{96, 160, 160, 224};
inline constexpr AtlasRect kTread{160, 160, 176, 224};
inline constexpr AtlasRect kSign{96, 224, 176, 256};
inline constexpr AtlasRect kCells{176, 160, 256, 256};
inline constexpr int kCellSize = 8;
}  // namespace atlas

enum class Cell { Headlight, TailLight, Trim, Chrome, Helmet, SignBody, Underside, Rubber, Paint };

// The box the four drawings cover, in model coordinates.
struct Blueprint {
  float halfWidth = 1;
  float zRear = -1;
  float zFront = 1;
  float height = 1;
};

// Where a fraction (0..1 across, 0..1 down) of a rectangle lands as texture
// coordinates; the outermost pixel ring of a rectangle is left out so that
// filtering never reaches the neighbouring drawing.
Vec2 atlasUv(const AtlasRect& rect, float across, float down);
// The inverse for painting: the fraction that the centre of pixel (x, y) stands for.
float acrossAt(const AtlasRect& rect, int x);
float downAt(const AtlasRect& rect, int y);
AtlasRect cellRect(Cell cell);

// Texture coordinates of a body face point through the drawing that faces it.
Vec2 blueprintUv(const Blueprint& b, Vec3 point, Vec3 normal);
// The centre of a plain-colour cell.
Vec2 cellUv(Cell cell);
// A point of a wheel's side, seen along the axle: the wheel drawing, centred
// on the axle, filling it at radius.
Vec2 wheelUv(Vec3 point, Vec3 centre, float radius);

}  // namespace skid::content
