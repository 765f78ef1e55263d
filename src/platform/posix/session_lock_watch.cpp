// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/session_lock_watch.h"

#include <unistd.h>

#include <cstdlib>

namespace skid::platform {
namespace {

constexpr const char* kLogindName = "org.freedesktop.login1";
constexpr int kCallTimeoutMs = 2000;

// Our logind session's object: the one XDG_SESSION_ID names, else the one this
// process belongs to.
std::string logindSessionPath(GDBusConnection* bus) {
  const char* id = std::getenv("XDG_SESSION_ID");
  GVariant* reply = nullptr;
  if (id != nullptr && *id != '\0')
    reply = g_dbus_connection_call_sync(bus, kLogindName, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                        "GetSession", g_variant_new("(s)", id), G_VARIANT_TYPE("(o)"),
                                        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
  if (reply == nullptr)
    reply =
        g_dbus_connection_call_sync(bus, kLogindName, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                    "GetSessionByPID", g_variant_new("(u)", static_cast<guint32>(getpid())),
                                    G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
  if (reply == nullptr) return {};
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string found = path;
  g_variant_unref(reply);
  return found;
}

}  // namespace

SessionLockWatch::SessionLockWatch(GDBusConnection* sessionBus, std::function<void(bool locked)> changed)
    : sessionBus_(sessionBus), changed_(std::move(changed)) {
  if (sessionBus_ != nullptr) {
    freedesktopSubscription_ =
        g_dbus_connection_signal_subscribe(sessionBus_, nullptr, "org.freedesktop.ScreenSaver", "ActiveChanged",
                                           nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, activeChanged, this, nullptr);
    gnomeSubscription_ =
        g_dbus_connection_signal_subscribe(sessionBus_, nullptr, "org.gnome.ScreenSaver", "ActiveChanged", nullptr,
                                           nullptr, G_DBUS_SIGNAL_FLAGS_NONE, activeChanged, this, nullptr);
  }
  watchLogind();
}

void SessionLockWatch::watchLogind() {
  systemBus_ = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (systemBus_ == nullptr) return;
  const std::string path = logindSessionPath(systemBus_);
  if (path.empty()) return;
  for (guint* subscription : {&lockSubscription_, &unlockSubscription_})
    *subscription =
        g_dbus_connection_signal_subscribe(systemBus_, kLogindName, "org.freedesktop.login1.Session",
                                           subscription == &lockSubscription_ ? "Lock" : "Unlock", path.c_str(),
                                           nullptr, G_DBUS_SIGNAL_FLAGS_NONE, logindAsked, this, nullptr);
}

SessionLockWatch::~SessionLockWatch() {
  for (guint subscription : {freedesktopSubscription_, gnomeSubscription_})
    if (subscription != 0) g_dbus_connection_signal_unsubscribe(sessionBus_, subscription);
  if (systemBus_ == nullptr) return;
  for (guint subscription : {lockSubscription_, unlockSubscription_})
    if (subscription != 0) g_dbus_connection_signal_unsubscribe(systemBus_, subscription);
  g_object_unref(systemBus_);
}

void SessionLockWatch::activeChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                     GVariant* parameters, gpointer data) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) return;
  gboolean active = FALSE;
  g_variant_get(parameters, "(b)", &active);
  static_cast<SessionLockWatch*>(data)->changed_(active != FALSE);
}

void SessionLockWatch::logindAsked(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                                   GVariant*, gpointer data) {
  static_cast<SessionLockWatch*>(data)->changed_(g_strcmp0(signal, "Lock") == 0);
}

}  // namespace skid::platform
