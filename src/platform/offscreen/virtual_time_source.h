// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A clock that only moves when told to: a fixed frame time makes offscreen runs
// reproducible.
#pragma once
#include <cmath>

#include "platform/seam/clock.h"

namespace skid::platform {

class VirtualTimeSource final : public TimeSource {
 public:
  static constexpr std::int64_t kTicksPerSecond = 1'000'000'000;

  bool counterFrequency(std::int64_t& ticksPerSecond) override {
    ticksPerSecond = kTicksPerSecond;
    return true;
  }
  std::int64_t counter() override { return ticks_; }
  std::uint32_t milliseconds() override { return static_cast<std::uint32_t>(ticks_ / 1'000'000); }

  void advance(double seconds) { ticks_ += static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)); }

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace skid::platform
