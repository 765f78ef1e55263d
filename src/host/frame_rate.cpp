// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/frame_rate.h"

#include <cstdio>

namespace skid {

void FrameRate::count(double now) {
  // The first frame opens the period; the rate counts the frames after it, so
  // a steady 60 Hz reads 60, not 61. A clock that went back starts over.
  if (!started_ || now < periodStart_) {
    started_ = true;
    periodStart_ = now;
    frames_ = 0;
    return;
  }
  ++frames_;
  const double elapsed = now - periodStart_;
  if (elapsed < 1.0) return;
  char line[32];
  std::snprintf(line, sizeof line, "FPS: %.1f", frames_ / elapsed);
  line_ = line;
  periodStart_ = now;
  frames_ = 0;
}

}  // namespace skid
