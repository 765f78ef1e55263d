// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/start_input_watch.h"

#include "ext-idle-notify-v1-client-protocol.h"

namespace skid::platform {
namespace {
// Shorter than the gap between any two input events a person makes.
constexpr std::uint32_t kQuietMs = 5;
}  // namespace

StartInputWatch::StartInputWatch(WaylandClient& client) : client_(client) {
  if (client.idleNotifier() == nullptr || client.seat() == nullptr) return;
  static const ext_idle_notification_v1_listener listener = {idled, resumed};
  notification_ = ext_idle_notifier_v1_get_idle_notification(client.idleNotifier(), kQuietMs, client.seat());
  ext_idle_notification_v1_add_listener(notification_, &listener, this);
  wl_display_flush(client.display());
}

StartInputWatch::~StartInputWatch() {
  if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
}

bool StartInputWatch::arrived() {
  if (notification_ != nullptr && !arrived_) client_.dispatchWaiting(0);
  return arrived_;
}

// The quiet spell that comes first says nothing; the activity that ends it does.
void StartInputWatch::idled(void*, ext_idle_notification_v1*) {}
void StartInputWatch::resumed(void* data, ext_idle_notification_v1*) {
  static_cast<StartInputWatch*>(data)->arrived_ = true;
}

}  // namespace skid::platform
