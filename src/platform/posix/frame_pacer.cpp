#include "platform/posix/frame_pacer.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace skid::platform {
namespace {
constexpr double kAssumedRefreshHz = 60.0;

std::int64_t nowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
}  // namespace

double minimumFramePeriod(double refreshHz, bool synced, std::int64_t delayMicroseconds) {
  const double delay = static_cast<double>(std::max<std::int64_t>(delayMicroseconds, 0)) * 1e-6;
  if (synced) return delay;
  const double refresh = refreshHz > 0 ? refreshHz : kAssumedRefreshHz;
  return std::max(1.0 / refresh, delay);
}

void FramePacer::wait() {
  if (last_ != 0 && period_ > 0) {
    const std::int64_t due = last_ + static_cast<std::int64_t>(period_ * 1e9);
    timespec until{static_cast<time_t>(due / 1'000'000'000), static_cast<long>(due % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
  }
  last_ = nowNanoseconds();
}

}  // namespace skid::platform
