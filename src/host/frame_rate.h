// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The frame rate the overlay shows (--fps): frames counted on the saver's clock
// and written out once a second, "FPS: 59.9"; "FPS: -" until the first second
// has passed.
#pragma once
#include <string>

namespace skid {

class FrameRate {
 public:
  // A frame was shown at now seconds on the frame clock.
  void count(double now);
  const std::string& line() const { return line_; }

 private:
  bool started_ = false;
  double periodStart_ = 0.0;
  int frames_ = 0;
  std::string line_ = "FPS: -";
};

}  // namespace skid
