// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The ground picture taken from the screen as it was when the saver started.
#pragma once
#include <cstdint>
#include <future>
#include <vector>

namespace skid {

namespace platform {
class ScreenSource;
}

struct GrabSize {
  int width = 0;
  int height = 0;
  bool operator==(const GrabSize&) const = default;
};

// The smallest powers of two that hold the screen (a power of two keeps its
// value), each limited to the GL's largest texture side: 1024 x 768 gives
// 1024 x 1024, 1280 x 1024 gives 2048 x 1024.
GrabSize grabTextureSize(int screenWidth, int screenHeight, int maxTextureSize);

// A grab begun before the OpenGL context exists. The screen is read at once, on
// this thread, while it still shows the desktop; squeezing it into the texture's
// size, the larger part of the work, runs on a thread of its own meanwhile.
class ScreenGrab {
 public:
  // The texture side a context is likely to allow: squeezing starts before the
  // context can be asked, and a context that allows another size has the picture
  // squeezed again to suit.
  static constexpr int kLikelyMaxTextureSize = 16384;

  explicit ScreenGrab(platform::ScreenSource& screen, int likelyMaxTextureSize = kLikelyMaxTextureSize);
  // Waits for the squeezing thread and the one that frees the squeezed picture,
  // so an abandoned grab leaves nothing running.
  ~ScreenGrab();
  ScreenGrab(const ScreenGrab&) = delete;
  ScreenGrab& operator=(const ScreenGrab&) = delete;

  // False when the screen could not be read at all: finish will fail, and the
  // fall-back can be chosen at once.
  bool screenRead() const { return squeezed_.valid(); }
  // Makes the picture the ground texture; false (and no texture) when the screen
  // cannot be read. Needs the GL context current; call it once. The picture is
  // freed on a thread of its own, done by the grab's end.
  bool finish();

 private:
  platform::ScreenSource& screen_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  GrabSize size_;
  std::vector<std::uint8_t> pixels_;
  std::future<bool> squeezed_;
  std::future<void> released_;
};

// The whole grab in one go: begun and finished at once. Needs the GL context
// current.
bool grabScreen(platform::ScreenSource& screen);

}  // namespace skid
