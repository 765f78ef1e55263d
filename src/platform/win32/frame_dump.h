// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A test switch: with SKIDPLANE_FRAME_DUMP=path.bmp in the environment the saver
// writes one frame it drew to that file, read back from OpenGL. Some window
// systems (Wine among them) render OpenGL in a child window without showing it on
// the screen, so a screenshot cannot tell whether the saver draws.
// With SKIDPLANE_GRAB_DUMP=path.bmp it writes the grabbed screen as the ground
// texture receives it, to show how much of the screen's detail the grab kept.
// With SKIDPLANE_FRAME_COUNT=path it keeps the number of frames drawn in that
// file: a test that sent input waits for frames drawn after it, and so knows the
// saver has handled it, without a screenshot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid::platform {

// A 32-bit bottom-up BMP of pixels B, G, R, A; it appears at path only whole.
bool writeBmp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgra);

// Writes a grab (R, G, B, A, the bottom row first) where SKIDPLANE_GRAB_DUMP says.
void dumpGrab(int width, int height, const std::vector<std::uint8_t>& rgba);

class FrameDump {
 public:
  // Reads SKIDPLANE_FRAME_DUMP and SKIDPLANE_FRAME_DUMP_AFTER (seconds after
  // start to wait before the frame is taken; 0 when unset), and SKIDPLANE_FRAME_COUNT.
  FrameDump();
  // Called before each swap with the back buffer complete; writes the first frame
  // due and then nothing more, and the count of frames each time.
  void beforeSwap(int width, int height);

 private:
  void dumpFrame(int width, int height);
  void countFrame();

  std::string path_;
  std::uint64_t dueTick_ = 0;
  std::string countPath_;
  std::uint64_t frames_ = 0;
};

}  // namespace skid::platform
