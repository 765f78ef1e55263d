// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/start_input_watch.h"

namespace skid::platform {
namespace {
// Shorter than the gap between any two input events a person makes.
constexpr std::uint32_t kQuietMs = 5;
}  // namespace

StartInputWatch::StartInputWatch(WaylandClient& client)
    : client_(client), notifier_(client, kQuietMs, [this](bool idle) { arrived_ = arrived_ || !idle; }) {}

bool StartInputWatch::arrived() {
  if (notifier_.watching() && !arrived_) client_.dispatchWaiting(0);
  return arrived_;
}

}  // namespace skid::platform
