// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Seconds since the clock was started, from the high-resolution counter where
// there is one and from the millisecond tick count otherwise.
#pragma once
#include <cstdint>

#include "platform/seam/clock.h"

namespace skid {

class FrameClock {
 public:
  explicit FrameClock(platform::TimeSource& source) : source_(source) {}
  void start();
  double seconds() const;
  bool highResolution() const { return highResolution_; }

 private:
  platform::TimeSource& source_;
  bool highResolution_ = false;
  std::int64_t startCounter_ = 0;
  double secondsPerTick_ = 0.0;
  std::uint32_t startMilliseconds_ = 0;
};

// The frame time the simulation gets: a stall advances the world by 0.1 s only.
inline double clampFrameDelta(double delta) { return delta > 0.1 ? 0.1 : delta; }

}  // namespace skid
