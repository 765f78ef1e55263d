// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/fps_overlay.h"

#include <GL/glx.h>

#include <cstdio>
#include <ctime>

#include "platform/seam/gl.h"

namespace skid::platform {
namespace {
constexpr unsigned kFirstGlyph = 32;
constexpr unsigned kGlyphCount = 96;

std::int64_t nowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
}  // namespace

// The glyphs' display lists go with the GL context.
FpsOverlay::~FpsOverlay() {
  if (font_ != nullptr) XFreeFont(display_, font_);
}

bool FpsOverlay::loadFont() {
  if (font_ != nullptr) return listBase_ != 0;
  font_ = XLoadQueryFont(display_, "fixed");
  if (font_ == nullptr) return false;
  listBase_ = glGenLists(kGlyphCount);
  if (listBase_ != 0) glXUseXFont(font_->fid, kFirstGlyph, kGlyphCount, static_cast<int>(listBase_));
  return listBase_ != 0;
}

void FpsOverlay::draw(int width, int height) {
  const std::int64_t now = nowMilliseconds();
  if (periodStart_ == 0) periodStart_ = now;
  ++frames_;
  if (now - periodStart_ >= 1000) {
    char line[32];
    std::snprintf(line, sizeof line, "FPS: %.1f", frames_ * 1000.0 / static_cast<double>(now - periodStart_));
    text_ = line;
    frames_ = 0;
    periodStart_ = now;
  }
  if (!loadFont() || width <= 0 || height <= 0) return;

  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glColor3f(1, 1, 0);
  glRasterPos2i(10, 10 + font_->descent);
  glListBase(listBase_ - kFirstGlyph);
  glCallLists(static_cast<GLsizei>(text_.size()), GL_UNSIGNED_BYTE, text_.data());
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

}  // namespace skid::platform
