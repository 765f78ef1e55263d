// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The desktop locking or blanking the session, as the desktop's own saver
// announces it on the session bus (org.freedesktop.ScreenSaver, and
// org.gnome.ScreenSaver on GNOME: "ActiveChanged") and as logind asks the
// session to lock ("Lock" and "Unlock" on the system bus). Either bus may be
// missing; what it would have told is then not known. Callbacks run from the
// thread's default main context.
#pragma once
#include <gio/gio.h>

#include <functional>
#include <string>

namespace skid::platform {

class SessionLockWatch {
 public:
  SessionLockWatch(GDBusConnection* sessionBus, std::function<void(bool locked)> changed);
  ~SessionLockWatch();
  SessionLockWatch(const SessionLockWatch&) = delete;
  SessionLockWatch& operator=(const SessionLockWatch&) = delete;

 private:
  static void activeChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                            GVariant* parameters, gpointer self);
  static void logindAsked(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal, GVariant*,
                          gpointer self);
  void watchLogind();

  GDBusConnection* sessionBus_;
  GDBusConnection* systemBus_ = nullptr;
  std::function<void(bool)> changed_;
  guint freedesktopSubscription_ = 0;
  guint gnomeSubscription_ = 0;
  guint lockSubscription_ = 0;
  guint unlockSubscription_ = 0;
};

}  // namespace skid::platform
