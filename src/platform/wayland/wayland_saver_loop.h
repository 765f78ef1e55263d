// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The Wayland event loop driving the saver host: a frame whenever a surface that
// shows the scene asks for one, otherwise a wait for the compositor's events.
#pragma once
#include <optional>

#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_input.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid {
class SaverHost;
}

namespace skid::platform {

// What runs beside the saver in its loop, from outside: it may take the window
// over, and the saver then ends only when it says so.
class WaylandLoopWatch {
 public:
  virtual ~WaylandLoopWatch() = default;
  // Before the first round.
  virtual void started(WaylandInput& input) = 0;
  // While true, input, signals and closed surfaces no longer end the saver.
  virtual bool holdsWindow() const = 0;
  // Every round, after the compositor's events were read and before a frame;
  // an exit code ends the loop.
  virtual std::optional<int> round(WaylandInput& input) = 0;
  // The loop ended; the host is torn down next.
  virtual void ended() = 0;
};

// Runs until the saver is to end (input over the full-screen saver, a closed
// window or surface, SIGTERM or SIGINT, a quit posted by a load error, the
// compositor gone, or the watch's word while it holds the window); tears the
// host down and returns the exit code. minimumPeriod: the least time between
// frames the user asked for, in seconds.
int runWaylandSaverLoop(WaylandClient& client, WaylandSaverWindow& window, SaverHost& host, double minimumPeriod,
                        WaylandLoopWatch* watch = nullptr);

}  // namespace skid::platform
