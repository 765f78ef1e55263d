// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/frame_pacer.h"

#include <poll.h>

#include <algorithm>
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

void FramePacer::frameBegun() { last_ = nowNanoseconds(); }

int FramePacer::millisecondsUntilDue(int cap) const {
  if (last_ == 0 || period_ <= 0) return 0;
  const std::int64_t left = last_ + static_cast<std::int64_t>(period_ * 1e9) - nowNanoseconds();
  if (left <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>((left + 999'999) / 1'000'000, std::max(cap, 0)));
}

void waitForInput(int fd, int timeoutMs) {
  pollfd watch{fd, POLLIN, 0};
  poll(&watch, 1, timeoutMs);  // an interruption or an error ends the wait early, which the loop tolerates
}

}  // namespace skid::platform
