#include "render/ground.h"

#include "platform/gl.h"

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

// Only the outer ring of tiles fades to its outline; the tiles inside it are
// opaque, so they go unblended (a blend at alpha 1 writes the same bytes) and the
// GL spares reading the pixels under them. The tiles keep their order, so where
// two tiles meet every pixel is written as before.
void drawTiledGround(float hx, float hz) {
  constexpr int kReach = 3;
  auto alphaUnless = [](bool onOutline) { return onOutline ? 0.0f : 1.0f; };
  bool blending = true;
  glEnable(GL_BLEND);
  glBegin(GL_QUADS);
  for (int i = -kReach; i <= kReach; ++i) {
    for (int j = -kReach; j <= kReach; ++j) {
      const bool outer = i == -kReach || i == kReach || j == -kReach || j == kReach;
      if (outer != blending) {
        glEnd();
        if (outer)
          glEnable(GL_BLEND);
        else
          glDisable(GL_BLEND);
        blending = outer;
        glBegin(GL_QUADS);
      }
      const float cx = static_cast<float>(i) * (2.0f * hx);
      const float cz = static_cast<float>(j) * (2.0f * hz);
      glColor4f(1, 1, 1, alphaUnless(i == -kReach || j == kReach));
      glTexCoord2f(0, 0);
      glVertex3f(cx - hx, 0, cz + hz);
      glColor4f(1, 1, 1, alphaUnless(i == kReach || j == kReach));
      glTexCoord2f(1, 0);
      glVertex3f(cx + hx, 0, cz + hz);
      glColor4f(1, 1, 1, alphaUnless(i == kReach || j == -kReach));
      glTexCoord2f(1, 1);
      glVertex3f(cx + hx, 0, cz - hz);
      glColor4f(1, 1, 1, alphaUnless(i == -kReach || j == -kReach));
      glTexCoord2f(0, 1);
      glVertex3f(cx - hx, 0, cz - hz);
    }
  }
  glEnd();
  glDisable(GL_BLEND);
}

}  // namespace skid
