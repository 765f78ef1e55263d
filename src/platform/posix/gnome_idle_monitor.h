// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// GNOME's way of telling a program that the session is idle: Mutter's idle
// monitor on the session bus, which fires a watch once the session has been
// idle that long, and another at the first input after. What keeps GNOME from
// idling (a video player, a presentation) is asked of GNOME's session manager.
// Every callback runs from the thread's default main context.
#pragma once
#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <string>

namespace skid::platform {

class GnomeIdleMonitor {
 public:
  struct Events {
    std::function<void(bool idle)> idleChanged;
    // Asked just before every idle report, and whenever an inhibitor comes or goes.
    std::function<void(bool inhibited)> inhibitedChanged;
  };
  GnomeIdleMonitor(GDBusConnection* bus, std::uint64_t idleMs, Events events);
  ~GnomeIdleMonitor();
  GnomeIdleMonitor(const GnomeIdleMonitor&) = delete;
  GnomeIdleMonitor& operator=(const GnomeIdleMonitor&) = delete;

  // Mutter's idle monitor took the watch.
  bool watching() const { return idleWatch_ != 0; }

 private:
  static void watchFired(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                         gpointer self);
  static void inhibitorsChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
                                gpointer self);
  static void monitorAppeared(GDBusConnection*, const gchar*, const gchar* owner, gpointer self);
  std::uint32_t addWatch(const char* method, GVariant* parameters);
  bool inhibited();

  GDBusConnection* bus_;
  std::uint64_t idleMs_;
  Events events_;
  std::uint32_t idleWatch_ = 0;
  std::uint32_t activeWatch_ = 0;
  guint firedSubscription_ = 0;
  guint addedSubscription_ = 0;
  guint removedSubscription_ = 0;
  guint nameWatch_ = 0;
  std::string monitorOwner_;
};

}  // namespace skid::platform
