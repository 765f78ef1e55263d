// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/overlay_picture.h"

#include "platform/seam/gl.h"
#include "render/new_texture.h"

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace skid {

void OverlayPicture::upload(int width, int height, const std::uint8_t* bgra) {
  if (texture_ == 0) texture_ = bindNewTexture(GL_CLAMP, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A picture of the same size goes into the texture there is: the prompt's
  // changes while locked ask the driver for no new memory.
  if (width == width_ && height == height_)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
  // Drawn pixel for pixel: no filtering blurs the text.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  width_ = width;
  height_ = height;
}

void OverlayPicture::draw(int windowWidth, int windowHeight, int x, int y, float opacity) const {
  if (texture_ == 0 || opacity <= 0.0f || windowWidth <= 0 || windowHeight <= 0) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_VIEWPORT_BIT |
               GL_TRANSFORM_BIT);
  glViewport(0, 0, windowWidth, windowHeight);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, windowWidth, windowHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_FOG);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // Premultiplied pixels; the opacity scales colour and alpha alike.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glColor4f(opacity, opacity, opacity, opacity);
  const float left = static_cast<float>(x);
  const float top = static_cast<float>(y);
  const float right = left + static_cast<float>(width_);
  const float bottom = top + static_cast<float>(height_);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(left, top);
  glTexCoord2f(0, 1);
  glVertex2f(left, bottom);
  glTexCoord2f(1, 1);
  glVertex2f(right, bottom);
  glTexCoord2f(1, 0);
  glVertex2f(right, top);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void OverlayPicture::release() {
  if (texture_ != 0) {
    GLuint name = texture_;
    glDeleteTextures(1, &name);
  }
  texture_ = 0;
  width_ = height_ = 0;
}

}  // namespace skid
