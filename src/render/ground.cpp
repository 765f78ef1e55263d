// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/ground.h"

#include "platform/seam/gl.h"
#include "render/pixel_reach.h"

namespace skid {

void drawGroundQuad(float hx, float hz) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(-hx, 0, hz);
  glTexCoord2f(1, 0);
  glVertex3f(hx, 0, hz);
  glTexCoord2f(1, 1);
  glVertex3f(hx, 0, -hz);
  glTexCoord2f(0, 1);
  glVertex3f(-hx, 0, -hz);
  glEnd();
}

namespace {

constexpr int kReach = 3;
constexpr int kTilesAcross = 2 * kReach + 1;

struct Tile {
  Vec3 corners[4];
  bool onOutline[4];
  bool outer;
};

Tile tileAt(int i, int j, float hx, float hz) {
  const float cx = static_cast<float>(i) * (2.0f * hx);
  const float cz = static_cast<float>(j) * (2.0f * hz);
  return {{{cx - hx, 0, cz + hz}, {cx + hx, 0, cz + hz}, {cx + hx, 0, cz - hz}, {cx - hx, 0, cz - hz}},
          {i == -kReach || j == kReach, i == kReach || j == kReach, i == kReach || j == -kReach,
           i == -kReach || j == -kReach},
          i == -kReach || i == kReach || j == -kReach || j == kReach};
}

void emitTiles(const Tile* tiles, int count) {
  constexpr float kCornerTexCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  glBegin(GL_QUADS);
  for (int t = 0; t < count; ++t)
    for (int k = 0; k < 4; ++k) {
      glColor4f(1, 1, 1, tiles[t].onOutline[k] ? 0.0f : 1.0f);
      glTexCoord2f(kCornerTexCoords[k][0], kCornerTexCoords[k][1]);
      glVertex3f(tiles[t].corners[k].x, tiles[t].corners[k].y, tiles[t].corners[k].z);
    }
  glEnd();
}

}  // namespace

// Only the outer ring of tiles fades to its outline; the tiles inside it are
// opaque, so they go unblended (a blend at alpha 1 writes the same bytes) and the
// GL spares reading the pixels under them. The tiles go row by row, each run of
// blended or unblended ones as one draw. A run that reaches no pixel is left out;
// a run is never split, since the GL rounds the same triangles a little
// differently when they are grouped into draws differently.
void drawTiledGround(float hx, float hz) {
  Tile tiles[kTilesAcross * kTilesAcross];
  int count = 0;
  for (int i = -kReach; i <= kReach; ++i)
    for (int j = -kReach; j <= kReach; ++j) tiles[count++] = tileAt(i, j, hx, hz);
  const ViewVolume view = currentViewVolume();
  for (int first = 0; first < count;) {
    int end = first;
    bool reachesAPixel = false;
    for (; end < count && tiles[end].outer == tiles[first].outer; ++end)
      reachesAPixel = reachesAPixel || mayReachAPixel(view, tiles[end].corners, 4);
    // The blend changes even for a run left out: the change is what keeps the
    // runs either side of it apart.
    if (tiles[first].outer)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    if (reachesAPixel) emitTiles(tiles + first, end - first);
    first = end;
  }
  glDisable(GL_BLEND);
}

}  // namespace skid
