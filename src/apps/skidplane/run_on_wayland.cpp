// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver on a Wayland compositor: over every output on the overlay layer (or
// full screen where there is no layer shell), or in an ordinary window. There
// is no window of another program to draw in and no root window.
#include "apps/skidplane/saver_runs.h"
#include "apps/skidplane/wayland_start.h"
#include "platform/wayland/wayland_saver_loop.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid {

int runOnWayland(const SaverOptions& options) {
  if (const std::optional<int> refused = refusedOnWayland(options)) return *refused;
  platform::WaylandClient client(nullptr);
  if (!reachedCompositor(client)) return 1;
  platform::WaylandSaverPlan plan;
  plan.fullScreen = options.mode == SaverMode::FullScreen;
  platform::WaylandSaverWindow window(client, plan);
  if (!window.open()) return 1;
  SaverHost host(window);
  const StartResult started = host.create(hostOptionsOf(options, window.scale()));
  if (started != StartResult::Running) {
    host.destroy();
    return exitCodeOf(started);
  }
  return platform::runWaylandSaverLoop(client, window, host, frameDelayOf(options));
}

}  // namespace skid
