// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Input while the saver has no surface of its own to receive it, as it waits
// for the screen's picture before showing: the compositor's idle notifier
// tells of activity after the briefest quiet, which is any key or pointer move
// but one that comes within milliseconds of the watch beginning.
#pragma once
#include "platform/wayland/wayland_client.h"

struct ext_idle_notification_v1;

namespace skid::platform {

class StartInputWatch {
 public:
  // Watches nothing where the compositor offers no idle notifier or no seat.
  explicit StartInputWatch(WaylandClient& client);
  ~StartInputWatch();
  StartInputWatch(const StartInputWatch&) = delete;
  StartInputWatch& operator=(const StartInputWatch&) = delete;

  // Reads what the compositor sent, without waiting; true once input came.
  bool arrived();

 private:
  static void idled(void* data, ext_idle_notification_v1*);
  static void resumed(void* data, ext_idle_notification_v1*);

  WaylandClient& client_;
  ext_idle_notification_v1* notification_ = nullptr;
  bool arrived_ = false;
};

}  // namespace skid::platform
