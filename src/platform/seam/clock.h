// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Time as the frame clock and the random seed need it.
#pragma once
#include <cstdint>

namespace skid::platform {

// The two counters the frame clock can read: a high-resolution counter, when the
// system has one, and a millisecond tick count as the fall-back. The offscreen
// host substitutes a virtual source that advances by a fixed step per frame.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // False when there is no high-resolution counter.
  virtual bool counterFrequency(std::int64_t& ticksPerSecond) = 0;
  virtual std::int64_t counter() = 0;
  virtual std::uint32_t milliseconds() = 0;
};

TimeSource& systemTimeSource();

// Whole seconds since 1970, for seeding the shared random generator.
std::int64_t secondsSinceEpoch();

}  // namespace skid::platform
