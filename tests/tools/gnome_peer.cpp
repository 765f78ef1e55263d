// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-gnomepeer: what a GNOME session does to the idle starter, for the
// scripts on a headless Mutter. It holds a RemoteDesktop session of Mutter's
// open (the session ends with this connection), and stands in for GNOME Shell's
// lock screen, which a bare Mutter lacks. It reads commands from standard input,
// one a line, and says "ok" to each on standard output:
//   move        a relative pointer motion
//   key         Shift pressed and let go
//   idletime    prints Mutter's idle time in milliseconds
//   lock        GNOME's lock screen comes (org.gnome.ScreenSaver ActiveChanged)
//   unlock      it goes again
#include <gio/gio.h>
#include <glib-unix.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kTimeoutMs = 5000;
constexpr guint32 kShiftKeysym = 0xffe1;
struct Peer {
  GDBusConnection* bus = nullptr;
  std::string session;
  GMainLoop* loop = nullptr;
};

GVariant* call(Peer& peer, const char* name, const char* path, const char* interface, const char* method,
               GVariant* parameters) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(peer.bus, name, path, interface, method, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &error);
  if (reply == nullptr) {
    std::fprintf(stderr, "skidplane-gnomepeer: %s: %s\n", method, error->message);
    g_error_free(error);
  }
  return reply;
}

bool remote(Peer& peer, const char* method, GVariant* parameters) {
  GVariant* reply = call(peer, "org.gnome.Mutter.RemoteDesktop", peer.session.c_str(),
                         "org.gnome.Mutter.RemoteDesktop.Session", method, parameters);
  if (reply != nullptr) g_variant_unref(reply);
  return reply != nullptr;
}

bool startRemoteDesktop(Peer& peer) {
  GVariant* reply = call(peer, "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession", nullptr);
  if (reply == nullptr) return false;
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  peer.session = path;
  g_variant_unref(reply);
  return remote(peer, "Start", nullptr);
}

void announceLock(Peer& peer, bool locked) {
  g_dbus_connection_emit_signal(peer.bus, nullptr, "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged",
                                g_variant_new("(b)", locked), nullptr);
  g_dbus_connection_flush_sync(peer.bus, nullptr, nullptr);
}

bool run(Peer& peer, const std::string& command) {
  if (command == "move") return remote(peer, "NotifyPointerMotionRelative", g_variant_new("(dd)", 40.0, 30.0));
  if (command == "key")
    return remote(peer, "NotifyKeyboardKeysym", g_variant_new("(ub)", kShiftKeysym, TRUE)) &&
           remote(peer, "NotifyKeyboardKeysym", g_variant_new("(ub)", kShiftKeysym, FALSE));
  if (command == "idletime") {
    GVariant* reply = call(peer, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                           "org.gnome.Mutter.IdleMonitor", "GetIdletime", nullptr);
    if (reply == nullptr) return false;
    guint64 ms = 0;
    g_variant_get(reply, "(t)", &ms);
    g_variant_unref(reply);
    std::printf("%llu\n", static_cast<unsigned long long>(ms));
    return true;
  }
  if (command == "lock" || command == "unlock") {
    announceLock(peer, command == "lock");
    return true;
  }
  std::fprintf(stderr, "skidplane-gnomepeer: no command %s\n", command.c_str());
  return false;
}

gboolean readCommand(gint fd, GIOCondition, gpointer data) {
  auto* peer = static_cast<Peer*>(data);
  static std::string pending;
  char chunk[256];
  const ssize_t got = read(fd, chunk, sizeof chunk);
  if (got <= 0) {
    g_main_loop_quit(peer->loop);
    return G_SOURCE_REMOVE;
  }
  pending.append(chunk, static_cast<std::size_t>(got));
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const bool ok = run(*peer, pending.substr(0, end));
    std::puts(ok ? "ok" : "failed");
    std::fflush(stdout);
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs("Usage: skidplane-gnomepeer < commands\n", stderr);
    return 2;
  }
  Peer peer;
  peer.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (peer.bus == nullptr || !startRemoteDesktop(peer)) return 1;
  peer.loop = g_main_loop_new(nullptr, FALSE);
  g_unix_fd_add(0, G_IO_IN, readCommand, &peer);
  std::puts("ready");
  std::fflush(stdout);
  g_main_loop_run(peer.loop);
  g_main_loop_unref(peer.loop);
  g_object_unref(peer.bus);
  return 0;
}
