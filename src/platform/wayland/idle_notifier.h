// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The session's idleness as the compositor tells it through ext_idle_notifier_v1
// (KWin, sway, Hyprland and the rest): idle once no input came for the time
// asked, active at the next input. The compositor leaves out the idle spells an
// idle inhibitor (a video player's visible surface) holds back, so an inhibited
// session never reports idle here.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/wayland/wayland_client.h"

struct ext_idle_notification_v1;

namespace skid::platform {

class WaylandIdleNotifier {
 public:
  // Watches nothing where the compositor offers no idle notifier or no seat.
  WaylandIdleNotifier(WaylandClient& client, std::uint32_t idleMs, std::function<void(bool idle)> changed);
  ~WaylandIdleNotifier();
  WaylandIdleNotifier(const WaylandIdleNotifier&) = delete;
  WaylandIdleNotifier& operator=(const WaylandIdleNotifier&) = delete;

  bool watching() const { return notification_ != nullptr; }

 private:
  static void idled(void* data, ext_idle_notification_v1*);
  static void resumed(void* data, ext_idle_notification_v1*);

  ext_idle_notification_v1* notification_ = nullptr;
  std::function<void(bool)> changed_;
};

}  // namespace skid::platform
