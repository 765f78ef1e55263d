// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/clock.h"

#include <windows.h>
#include <mmsystem.h>
#include <sys/timeb.h>

namespace skid::platform {
namespace {

class Win32TimeSource final : public TimeSource {
 public:
  bool counterFrequency(std::int64_t& ticksPerSecond) override {
    LARGE_INTEGER frequency{};
    if (!QueryPerformanceFrequency(&frequency)) return false;
    ticksPerSecond = frequency.QuadPart;
    return true;
  }
  std::int64_t counter() override {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
  }
  std::uint32_t milliseconds() override { return timeGetTime(); }
};

}  // namespace

TimeSource& systemTimeSource() {
  static Win32TimeSource source;
  return source;
}

std::int64_t secondsSinceEpoch() {
  __timeb64 now{};
  _ftime64(&now);
  return now.time;
}

}  // namespace skid::platform
