// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/plasma_activity.h"

#include <gio/gio.h>

#include <cstdlib>

namespace skid::platform {

std::string runningPlasmaActivity() {
  // Without an address GIO would try to launch a bus of its own.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || address[0] == '\0') return {};
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return {};
  constexpr int kAnswerMilliseconds = 500;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.kde.ActivityManager", "/ActivityManager/Activities",
                                                "org.kde.ActivityManager.Activities", "CurrentActivity", nullptr,
                                                G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                kAnswerMilliseconds, nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) return {};
  const gchar* activity = nullptr;
  g_variant_get(reply, "(&s)", &activity);
  std::string current = activity != nullptr ? activity : "";
  g_variant_unref(reply);
  return current;
}

}  // namespace skid::platform
