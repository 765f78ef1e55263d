// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/backdrop_cache.h"

#include <algorithm>

#include "core/power_of_two.h"
#include "platform/seam/gl.h"
#include "render/background_texture.h"

namespace skid {
namespace {

// Below this many rows what is left goes into one band rounded up, and so does
// what is left whenever the rounding wastes at most an eighth.
constexpr std::int32_t kSmallestSplitBand = 64;

std::int32_t nextBandRows(std::int32_t left) {
  const std::int64_t roundedUp = powerOfTwoAtLeast(left);
  if (left < kSmallestSplitBand || roundedUp - left <= left / 8) return static_cast<std::int32_t>(roundedUp);
  return static_cast<std::int32_t>(powerOfTwoAtMost(left));
}

// Keeps the caller's texture bound across our own binds.
class BoundTextureKept {
 public:
  BoundTextureKept() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &name_); }
  ~BoundTextureKept() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name_)); }
  BoundTextureKept(const BoundTextureKept&) = delete;
  BoundTextureKept& operator=(const BoundTextureKept&) = delete;

 private:
  GLint name_ = 0;
};

// Earlier errors are nobody's to read here; a bounded drain keeps a context
// that reports errors without end from holding the frame.
void forgetEarlierErrors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

}  // namespace

BackdropView currentBackdropView(float groundHalfWidth, float groundHalfDepth, bool tiled) {
  BackdropView view;
  glGetFloatv(GL_MODELVIEW_MATRIX, view.modelView.data());
  glGetFloatv(GL_PROJECTION_MATRIX, view.projection.data());
  glGetFloatv(GL_CURRENT_COLOR, view.colour.data());
  glGetIntegerv(GL_VIEWPORT, view.viewport.data());
  if (glIsEnabled(GL_SCISSOR_TEST)) glGetIntegerv(GL_SCISSOR_BOX, view.scissor.data());
  view.lit = glIsEnabled(GL_LIGHTING) == GL_TRUE;
  view.groundHalfWidth = groundHalfWidth;
  view.groundHalfDepth = groundHalfDepth;
  view.tiled = tiled;
  view.groundPicture = backgroundTextureGeneration();
  return view;
}

std::vector<BackdropBand> backdropBands(std::int32_t width, std::int32_t height, std::int32_t maxTextureSize) {
  if (width <= 0 || height <= 0 || maxTextureSize <= 0) return {};
  if (powerOfTwoAtLeast(width) > maxTextureSize) return {};
  const auto textureWidth = static_cast<std::int32_t>(powerOfTwoAtLeast(width));
  const auto tallest = static_cast<std::int32_t>(powerOfTwoAtMost(maxTextureSize));
  std::vector<BackdropBand> bands;
  for (std::int32_t row = 0; row < height;) {
    const std::int32_t rows = std::min(nextBandRows(height - row), tallest);
    bands.push_back({row, textureWidth, rows});
    row += rows;
  }
  return bands;
}

bool BackdropCache::drawKept(const BackdropView& view) {
  if (!haveKept_ || !(view == kept_)) return false;
  last_ = view;
  haveLast_ = true;
  const BoundTextureKept bound;
  GLint mode = GL_MODULATE;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  glDisable(GL_LIGHTING);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, view.viewport[2], 0, view.viewport[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Each window pixel's centre falls on its own texel's centre, which nearest
  // sampling gives back exactly.
  for (const Band& band : bands_) {
    const auto x1 = static_cast<float>(band.rows.textureWidth);
    const auto y0 = static_cast<float>(band.rows.firstRow);
    const auto y1 = y0 + static_cast<float>(band.rows.textureHeight);
    glBindTexture(GL_TEXTURE_2D, band.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, y0);
    glTexCoord2f(1, 0);
    glVertex2f(x1, y0);
    glTexCoord2f(1, 1);
    glVertex2f(x1, y1);
    glTexCoord2f(0, 1);
    glVertex2f(0, y1);
    glEnd();
  }
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  if (view.lit) glEnable(GL_LIGHTING);
  return true;
}

void BackdropCache::offer(const BackdropView& view) {
  const bool heldStill = haveLast_ && view == last_;
  last_ = view;
  haveLast_ = true;
  if (!heldStill || (haveKept_ && view == kept_) || !makeBands(view)) return;
  const BoundTextureKept bound;
  for (const Band& band : bands_) {
    glBindTexture(GL_TEXTURE_2D, band.texture);
    const std::int32_t rows = std::min(band.rows.textureHeight, view.viewport[3] - band.rows.firstRow);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view.viewport[0], view.viewport[1] + band.rows.firstRow,
                        std::min(band.rows.textureWidth, view.viewport[2]), rows);
  }
  kept_ = view;
  haveKept_ = true;
}

bool BackdropCache::makeBands(const BackdropView& view) {
  const std::array<std::int32_t, 2> size{view.viewport[2], view.viewport[3]};
  if (size == bandsSize_ && (unavailable_ || !bands_.empty())) return !unavailable_;
  release();
  bandsSize_ = size;
  GLint maxTextureSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  const std::vector<BackdropBand> layout = backdropBands(size[0], size[1], maxTextureSize);
  unavailable_ = layout.empty();
  if (unavailable_) return false;
  const BoundTextureKept bound;
  forgetEarlierErrors();
  for (const BackdropBand& rows : layout) {
    GLuint name = 0;
    glGenTextures(1, &name);
    bands_.push_back({rows, name});
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rows.textureWidth, rows.textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  // Without the memory the frames go on drawing the ground itself.
  if (glGetError() != GL_NO_ERROR) {
    release();
    bandsSize_ = size;
    unavailable_ = true;
  }
  return !unavailable_;
}

void BackdropCache::release() {
  for (const Band& band : bands_) {
    const GLuint name = band.texture;
    glDeleteTextures(1, &name);
  }
  bands_.clear();
  bandsSize_ = {};
  unavailable_ = false;
  haveKept_ = false;
  haveLast_ = false;
}

}  // namespace skid
