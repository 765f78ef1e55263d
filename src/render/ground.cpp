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

void drawTiledGround(float hx, float hz) {
  constexpr int kReach = 3;
  auto alphaUnless = [](bool onOutline) { return onOutline ? 0.0f : 1.0f; };
  glBegin(GL_QUADS);
  for (int i = -kReach; i <= kReach; ++i) {
    for (int j = -kReach; j <= kReach; ++j) {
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
}

}  // namespace skid
