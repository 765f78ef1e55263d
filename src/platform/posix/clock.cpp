// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/clock.h"

#include <ctime>

namespace skid::platform {
namespace {
class MonotonicTimeSource final : public TimeSource {
 public:
  bool counterFrequency(std::int64_t& ticksPerSecond) override {
    ticksPerSecond = 1'000'000'000;
    return true;
  }
  std::int64_t counter() override {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
  std::uint32_t milliseconds() override { return static_cast<std::uint32_t>(counter() / 1'000'000); }
};
}  // namespace

TimeSource& systemTimeSource() {
  static MonotonicTimeSource source;
  return source;
}

std::int64_t secondsSinceEpoch() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace skid::platform
