// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/screen_grab.h"

#include <algorithm>

#include "core/power_of_two.h"
#include "render/background_texture.h"
#include "render/new_texture.h"
#include "platform/seam/desktop.h"
#include "platform/seam/gl.h"

namespace skid {
namespace {

int textureSide(int screenSide, int maxTextureSize) {
  return static_cast<int>(std::min<std::int64_t>(powerOfTwoAtLeast(screenSide), maxTextureSize));
}

}  // namespace

GrabSize grabTextureSize(int screenWidth, int screenHeight, int maxTextureSize) {
  return {textureSide(screenWidth, maxTextureSize), textureSide(screenHeight, maxTextureSize)};
}

ScreenGrab::ScreenGrab(platform::ScreenSource& screen, int likelyMaxTextureSize) : screen_(screen) {
  if (!screen_.screenSize(screenWidth_, screenHeight_) || screenWidth_ <= 0 || screenHeight_ <= 0) return;
  size_ = grabTextureSize(screenWidth_, screenHeight_, std::max(likelyMaxTextureSize, 1));
  // Where no thread can be had, the squeezing waits for finish instead.
  squeezed_ = std::async(std::launch::async | std::launch::deferred,
                         [this] { return screen_.grab(size_.width, size_.height, pixels_); });
}

ScreenGrab::~ScreenGrab() {
  if (squeezed_.valid()) squeezed_.wait();
}

bool ScreenGrab::finish() {
  if (!squeezed_.valid()) return false;
  bool grabbed = squeezed_.get();
  GLint maxTextureSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  const GrabSize wanted = grabTextureSize(screenWidth_, screenHeight_, std::max(maxTextureSize, 1));
  if (wanted != size_) {
    size_ = wanted;
    grabbed = screen_.grab(size_.width, size_.height, pixels_);
  }
  // The screen's own copy is not needed once squeezed, and goes before the
  // texture's storage comes.
  screen_.releasePicture();
  if (!grabbed || pixels_.size() != static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height) * 4)
    return false;
  releaseBackgroundTexture();
  setBackgroundTexture(uploadLinearTexture(size_.width, size_.height, pixels_.data()));
  // Handing the squeezed picture back to the system holds a thread for over a
  // millisecond, so one of its own does it while the GL thread goes on.
  released_ = std::async(std::launch::async | std::launch::deferred,
                         [pixels = std::move(pixels_)]() mutable { std::vector<std::uint8_t>().swap(pixels); });
  return true;
}

bool grabScreen(platform::ScreenSource& screen) { return ScreenGrab(screen).finish(); }

}  // namespace skid
