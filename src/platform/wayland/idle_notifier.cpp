// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/idle_notifier.h"

#include "ext-idle-notify-v1-client-protocol.h"

namespace skid::platform {

WaylandIdleNotifier::WaylandIdleNotifier(WaylandClient& client, std::uint32_t idleMs,
                                         std::function<void(bool idle)> changed)
    : changed_(std::move(changed)) {
  if (client.idleNotifier() == nullptr || client.seat() == nullptr) return;
  static const ext_idle_notification_v1_listener listener = {idled, resumed};
  notification_ = ext_idle_notifier_v1_get_idle_notification(client.idleNotifier(), idleMs, client.seat());
  ext_idle_notification_v1_add_listener(notification_, &listener, this);
  wl_display_flush(client.display());
}

WaylandIdleNotifier::~WaylandIdleNotifier() {
  if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
}

void WaylandIdleNotifier::idled(void* data, ext_idle_notification_v1*) {
  static_cast<WaylandIdleNotifier*>(data)->changed_(true);
}
void WaylandIdleNotifier::resumed(void* data, ext_idle_notification_v1*) {
  static_cast<WaylandIdleNotifier*>(data)->changed_(false);
}

}  // namespace skid::platform
