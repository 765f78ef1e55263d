// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Frames follow each other back to back, but never faster than the display shows
// them: a saver must not burn a core for pictures nobody sees. The time between
// frames is spent waiting on the display connection, so input is read the moment
// it arrives however long the frames are held back.
#pragma once
#include <cstdint>

namespace skid::platform {

// The shortest time between two frames, in seconds. When swaps already wait for
// the display (synced), only the requested delay holds frames back; otherwise the
// refresh rate does too (60 Hz when the display does not say).
double minimumFramePeriod(double refreshHz, bool synced, std::int64_t delayMicroseconds);

class FramePacer {
 public:
  explicit FramePacer(double periodSeconds) : period_(periodSeconds) {}
  // A frame begins now; the next one is due a period later.
  void frameBegun();
  // Whole milliseconds until the next frame is due (rounded up, so a caller that
  // sleeps that long finds it due), 0 when it is due now, never more than cap.
  int millisecondsUntilDue(int cap) const;

 private:
  double period_;
  std::int64_t last_ = 0;  // nanoseconds on the monotonic clock, 0 before the first frame
};

// Sleeps until fd has something to read, a signal arrives or timeoutMs pass.
void waitForInput(int fd, int timeoutMs);

}  // namespace skid::platform
