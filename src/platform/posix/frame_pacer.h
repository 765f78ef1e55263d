// Frames follow each other back to back, but never faster than the display shows
// them: a saver must not burn a core for pictures nobody sees.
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
  // Sleeps until one period has passed since the previous call returned.
  void wait();

 private:
  double period_;
  std::int64_t last_ = 0;  // nanoseconds on the monotonic clock, 0 before the first call
};

}  // namespace skid::platform
