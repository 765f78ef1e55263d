// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "car_atlas.h"

#include <algorithm>
#include <cmath>

namespace skid::content {

// Turns model points into texture coordinates of the paint picture. Each lookup picks a rectangle
// and a fraction across and down it, and atlasUv insets that by one pixel and divides by the
// picture's size. acrossAt and downAt run the same inset backwards for painting.
Vec2 atlasUv(const AtlasRect& rect, float across, float down) {
  const float x = rect.x0 + 1 + across * (rect.x1 - rect.x0 - 2);
  const float y = rect.y0 + 1 + down * (rect.y1 - rect.y0 - 2);
  return {x / kAtlasSize, y / kAtlasSize};
}

float acrossAt(const AtlasRect& rect, int x) { return (x + 0.5f - (rect.x0 + 1)) / (rect.x1 - rect.x0 - 2); }
float downAt(const AtlasRect& rect, int y) { return (y + 0.5f - (rect.y0 + 1)) / (rect.y1 - rect.y0 - 2); }

// Ten cells fit in a row (80 / 8): TailLight, index 1, starts at pixel (184, 160).
AtlasRect cellRect(Cell cell) {
  const int index = static_cast<int>(cell);
  const int columns = (atlas::kCells.x1 - atlas::kCells.x0) / atlas::kCellSize;
  const int x = atlas::kCells.x0 + (index % columns) * atlas::kCellSize;
  const int y = atlas::kCells.y0 + (index / columns) * atlas::kCellSize;
  return {x, y, x + atlas::kCellSize, y + atlas::kCellSize};
}

Vec2 cellUv(Cell cell) { return atlasUv(cellRect(cell), 0.5f, 0.5f); }

Vec2 blueprintUv(const Blueprint& b, Vec3 p, Vec3 n) {
  const float ax = std::fabs(n.x), az = std::fabs(n.z);
  const float width = 2 * b.halfWidth, length = b.zFront - b.zRear;
  const float down = (b.height - p.y) / b.height;
  if (n.y < -0.5f) return cellUv(Cell::Underside);
  // Ties go to the top, then to the side. +x lies on the left seen from above or behind, but on
  // the right seen from the front.
  if (n.y >= ax && n.y >= az) return atlasUv(atlas::kTop, (b.halfWidth - p.x) / width, (b.zFront - p.z) / length);
  if (ax >= az) return atlasUv(atlas::kSide, (p.z - b.zRear) / length, down);
  if (n.z > 0) return atlasUv(atlas::kFront, (p.x + b.halfWidth) / width, down);
  return atlasUv(atlas::kRear, (b.halfWidth - p.x) / width, down);
}

Vec2 wheelUv(Vec3 point, Vec3 centre, float radius) {
  const float across = 0.5f + 0.5f * (point.z - centre.z) / radius;
  const float down = 0.5f - 0.5f * (point.y - centre.y) / radius;
  // The clamp keeps points beyond the radius inside the wheel's rectangle.
  return atlasUv(atlas::kWheel, std::clamp(across, 0.0f, 1.0f), std::clamp(down, 0.0f, 1.0f));
}

}  // namespace skid::content
