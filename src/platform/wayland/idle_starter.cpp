// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/idle_starter.h"

#include <gio/gio.h>
#include <glib-unix.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "host/idle_start_rules.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/gnome_idle_monitor.h"
#include "platform/posix/idle_starter_lock.h"
#include "platform/posix/session_bus.h"
#include "platform/posix/session_lock_watch.h"
#include "platform/wayland/idle_notifier.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {
namespace {

// The saver the starter runs: full screen, on this Wayland session even where
// Xwayland's DISPLAY is set too, with the stored settings.
const std::vector<std::string> kSaverArguments = {"--fullscreen", "--wayland"};
constexpr guint kStopGraceMs = 1000;

GDBusConnection* connectSessionBus() {
  const std::optional<std::string> address = sessionBusAddress();
  if (!address) return nullptr;
  return g_dbus_connection_new_for_address_sync(
      address->c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
}

class Starter {
 public:
  Starter() = default;
  Starter(const Starter&) = delete;
  Starter& operator=(const Starter&) = delete;
  ~Starter() {
    if (stopTimer_ != 0) g_source_remove(stopTimer_);
    if (saver_ > 0) kill(saver_, SIGTERM);
  }

  void act(IdleStartAction action) {
    if (action == IdleStartAction::StartSaver) startSaver();
    if (action == IdleStartAction::StopSaver) stopSaver();
  }

  IdleStartRules rules;

 private:
  void startSaver() {
    std::string error;
    saver_ = startCompanion("skidplane", kSaverArguments, CompanionSession::Same, error);
    if (saver_ < 0) {
      std::fprintf(stderr, "skidplane: cannot start the saver: %s\n", error.c_str());
      rules.saverEnded();
      return;
    }
    g_child_watch_add(saver_, saverEnded, this);
  }

  // Input ends the saver by itself; the signal is for the input it cannot see
  // and for the desktop's lock, and comes a moment later, so that the two never
  // tear the saver down at once.
  void stopSaver() {
    if (saver_ <= 0 || stopTimer_ != 0) return;
    stopping_ = saver_;
    stopTimer_ = g_timeout_add(kStopGraceMs, stopNow, this);
  }

  static gboolean stopNow(gpointer data) {
    auto* self = static_cast<Starter*>(data);
    self->stopTimer_ = 0;
    if (self->saver_ > 0 && self->saver_ == self->stopping_) kill(self->saver_, SIGTERM);
    return G_SOURCE_REMOVE;
  }

  static void saverEnded(GPid pid, gint, gpointer data) {
    auto* self = static_cast<Starter*>(data);
    g_spawn_close_pid(pid);
    if (pid != self->saver_) return;
    self->saver_ = -1;
    self->rules.saverEnded();
  }

  pid_t saver_ = -1;
  pid_t stopping_ = -1;
  guint stopTimer_ = 0;
};

gboolean endLoop(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_CONTINUE;
}

struct WaylandEvents {
  WaylandClient* client;
  GMainLoop* loop;
};

// The compositor going away ends the session, and the starter with it.
gboolean waylandReadable(gint, GIOCondition, gpointer data) {
  auto* events = static_cast<WaylandEvents*>(data);
  if (events->client->dispatchWaiting(0)) return G_SOURCE_CONTINUE;
  g_main_loop_quit(events->loop);
  return G_SOURCE_REMOVE;
}

}  // namespace

int runIdleStarter(std::int64_t idleSeconds) {
  IdleStarterLock lock;
  std::string error;
  switch (lock.acquire(error)) {
    case IdleStarterLock::Outcome::Held: break;
    case IdleStarterLock::Outcome::HeldByAnother: {
      const std::optional<pid_t> other = runningIdleStarter();
      std::fprintf(stderr, "skidplane: the idle starter already runs in this session (process %ld); this one ends.\n",
                   other ? static_cast<long>(*other) : -1L);
      return 0;
    }
    case IdleStarterLock::Outcome::Failed:
      std::fprintf(stderr, "skidplane: cannot start the idle starter: %s.\n", error.c_str());
      return 1;
  }

  WaylandClient client(nullptr);
  if (!client.connected()) {
    std::fputs("skidplane: cannot reach the Wayland compositor (WAYLAND_DISPLAY).\n", stderr);
    return 1;
  }
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  std::unique_ptr<GMainLoop, decltype(&g_main_loop_unref)> loopOwner(loop, g_main_loop_unref);
  std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(connectSessionBus(), g_object_unref);
  Starter starter;
  const auto idleMs = static_cast<std::uint32_t>(idleSeconds * 1000);

  const auto idleChanged = [&starter](bool idle) { starter.act(idle ? starter.rules.idle() : starter.rules.active()); };
  WaylandIdleNotifier notifier(client, idleMs, idleChanged);
  std::unique_ptr<GnomeIdleMonitor> gnome;
  const char* watchedBy = "the compositor's idle notifier (ext_idle_notifier_v1)";
  if (!notifier.watching() && bus) {
    gnome = std::make_unique<GnomeIdleMonitor>(
        bus.get(), idleMs, GnomeIdleMonitor::Events{idleChanged, [&starter](bool inhibited) {
                                                      starter.act(starter.rules.inhibited(inhibited));
                                                    }});
    watchedBy = "GNOME's idle monitor";
  }
  if (!notifier.watching() && !(gnome && gnome->watching())) {
    std::fputs(
        "skidplane: this desktop tells no other program when the session is idle (its compositor offers neither "
        "ext_idle_notifier_v1 nor GNOME's idle monitor), so nothing would start the saver. Run it from the "
        "desktop's own idle daemon instead (swayidle, hypridle).\n",
        stderr);
    return 1;
  }
  SessionLockWatch lockWatch(bus.get(), [&starter](bool locked) { starter.act(starter.rules.locked(locked)); });

  WaylandEvents events{&client, loop};
  const guint waylandSource =
      g_unix_fd_add(wl_display_get_fd(client.display()), static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                    waylandReadable, &events);
  const guint termSource = g_unix_signal_add(SIGTERM, endLoop, loop);
  const guint intSource = g_unix_signal_add(SIGINT, endLoop, loop);
  const guint hangUpSource = g_unix_signal_add(SIGHUP, endLoop, loop);
  std::fprintf(stderr, "skidplane: the saver starts after %lld seconds of idle, watched through %s.\n",
               static_cast<long long>(idleSeconds), watchedBy);
  g_main_loop_run(loop);
  // The compositor's source is gone already when its end ended the loop.
  for (guint source : {waylandSource, termSource, intSource, hangUpSource})
    if (g_main_context_find_source_by_id(nullptr, source) != nullptr) g_source_remove(source);
  return 0;
}

}  // namespace skid::platform
