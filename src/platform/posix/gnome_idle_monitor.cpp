// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/gnome_idle_monitor.h"

namespace skid::platform {
namespace {

constexpr const char* kMonitorName = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kMonitorPath = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* kSessionManagerName = "org.gnome.SessionManager";
constexpr const char* kSessionManagerPath = "/org/gnome/SessionManager";
// GNOME session manager's inhibitor flag for "do not treat the session as idle".
constexpr guint32 kInhibitIdle = 8;
constexpr int kCallTimeoutMs = 2000;

}  // namespace

GnomeIdleMonitor::GnomeIdleMonitor(GDBusConnection* bus, std::uint64_t idleMs, Events events)
    : bus_(bus), idleMs_(idleMs), events_(std::move(events)) {
  if (bus_ == nullptr) return;
  firedSubscription_ = g_dbus_connection_signal_subscribe(bus_, kMonitorName, kMonitorName, "WatchFired", kMonitorPath,
                                                          nullptr, G_DBUS_SIGNAL_FLAGS_NONE, watchFired, this, nullptr);
  for (guint* subscription : {&addedSubscription_, &removedSubscription_})
    *subscription = g_dbus_connection_signal_subscribe(
        bus_, kSessionManagerName, kSessionManagerName,
        subscription == &addedSubscription_ ? "InhibitorAdded" : "InhibitorRemoved", kSessionManagerPath, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, inhibitorsChanged, this, nullptr);
  idleWatch_ = addWatch("AddIdleWatch", g_variant_new("(t)", static_cast<guint64>(idleMs_)));
  // A restarted GNOME Shell forgets every watch: the new monitor gets ours again.
  nameWatch_ = g_bus_watch_name_on_connection(bus_, kMonitorName, G_BUS_NAME_WATCHER_FLAGS_NONE, monitorAppeared,
                                              nullptr, this, nullptr);
}

GnomeIdleMonitor::~GnomeIdleMonitor() {
  if (bus_ == nullptr) return;
  if (nameWatch_ != 0) g_bus_unwatch_name(nameWatch_);
  for (guint subscription : {firedSubscription_, addedSubscription_, removedSubscription_})
    if (subscription != 0) g_dbus_connection_signal_unsubscribe(bus_, subscription);
}

std::uint32_t GnomeIdleMonitor::addWatch(const char* method, GVariant* parameters) {
  GVariant* reply = g_dbus_connection_call_sync(bus_, kMonitorName, kMonitorPath, kMonitorName, method, parameters,
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs,
                                                nullptr, nullptr);
  if (reply == nullptr) return 0;
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  return id;
}

// Without GNOME's session manager nothing can inhibit.
bool GnomeIdleMonitor::inhibited() {
  GVariant* reply =
      g_dbus_connection_call_sync(bus_, kSessionManagerName, kSessionManagerPath, kSessionManagerName, "IsInhibited",
                                  g_variant_new("(u)", kInhibitIdle), G_VARIANT_TYPE("(b)"),
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, nullptr);
  if (reply == nullptr) return false;
  gboolean answer = FALSE;
  g_variant_get(reply, "(b)", &answer);
  g_variant_unref(reply);
  return answer != FALSE;
}

void GnomeIdleMonitor::watchFired(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                  GVariant* parameters, gpointer data) {
  auto* self = static_cast<GnomeIdleMonitor*>(data);
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(u)"))) return;
  guint32 id = 0;
  g_variant_get(parameters, "(u)", &id);
  if (id == 0) return;
  if (id == self->idleWatch_) {
    // The watch for the first input after: Mutter drops it once it fires.
    self->activeWatch_ = self->addWatch("AddUserActiveWatch", nullptr);
    self->events_.inhibitedChanged(self->inhibited());
    self->events_.idleChanged(true);
  } else if (id == self->activeWatch_) {
    self->activeWatch_ = 0;
    self->events_.idleChanged(false);
  }
}

void GnomeIdleMonitor::inhibitorsChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                         GVariant*, gpointer data) {
  auto* self = static_cast<GnomeIdleMonitor*>(data);
  self->events_.inhibitedChanged(self->inhibited());
}

void GnomeIdleMonitor::monitorAppeared(GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
  auto* self = static_cast<GnomeIdleMonitor*>(data);
  const bool restarted = !self->monitorOwner_.empty() && self->monitorOwner_ != owner;
  self->monitorOwner_ = owner;
  if (!restarted) return;
  self->activeWatch_ = 0;
  self->idleWatch_ = self->addWatch("AddIdleWatch", g_variant_new("(t)", static_cast<guint64>(self->idleMs_)));
}

}  // namespace skid::platform
