// The ground picture taken from the screen as it was when the saver started.
#pragma once

namespace skid {

namespace platform {
class ScreenSource;
}

struct GrabSize {
  int width = 0;
  int height = 0;
};

// The smallest powers of two that hold the screen (a power of two keeps its
// value), each limited to the GL's largest texture side: 1024 x 768 gives
// 1024 x 1024, 1280 x 1024 gives 2048 x 1024.
GrabSize grabTextureSize(int screenWidth, int screenHeight, int maxTextureSize);

// Squeezes or stretches the whole primary screen into that size and makes it
// the ground texture; false (and no texture) when the screen cannot be read.
// Needs the GL context current.
bool grabScreen(platform::ScreenSource& screen);

}  // namespace skid
