// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/frame_clock.h"

namespace skid {

void FrameClock::start() {
  highResolution_ = false;
  startCounter_ = 0;
  startMilliseconds_ = 0;
  std::int64_t frequency = 0;
  if (source_.counterFrequency(frequency) && frequency > 0) {
    highResolution_ = true;
    startCounter_ = source_.counter();
    secondsPerTick_ = 1.0 / static_cast<double>(frequency);
  } else {
    startMilliseconds_ = source_.milliseconds();
    secondsPerTick_ = 0.001;
  }
}

double FrameClock::seconds() const {
  if (highResolution_) return static_cast<double>(source_.counter() - startCounter_) * secondsPerTick_;
  // Unsigned difference: the tick count wraps after 49 days without a jump.
  return static_cast<double>(static_cast<std::uint32_t>(source_.milliseconds() - startMilliseconds_)) * 0.001;
}

}  // namespace skid
