// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Input while the saver has no surface of its own to receive it, as it waits
// for the screen's picture before showing: the compositor's idle notifier
// tells of activity after the briefest quiet, which is any key or pointer move
// but one that comes within milliseconds of the watch beginning.
#pragma once
#include "platform/wayland/idle_notifier.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

class StartInputWatch {
 public:
  // Watches nothing where the compositor offers no idle notifier or no seat.
  explicit StartInputWatch(WaylandClient& client);
  StartInputWatch(const StartInputWatch&) = delete;
  StartInputWatch& operator=(const StartInputWatch&) = delete;

  // Reads what the compositor sent, without waiting; true once input came.
  bool arrived();

 private:
  WaylandClient& client_;
  bool arrived_ = false;
  // The quiet spell that comes first says nothing; the activity that ends it does.
  WaylandIdleNotifier notifier_;
};

}  // namespace skid::platform
