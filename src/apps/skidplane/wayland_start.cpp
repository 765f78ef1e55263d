// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/wayland_start.h"

#include <cstdio>
#include <cstdlib>

namespace skid {

std::optional<int> refusedOnWayland(const SaverOptions& options) {
  if (options.mode != SaverMode::Root && options.mode != SaverMode::InWindow) return std::nullopt;
  std::fprintf(stderr, "skidplane: --root and --window-id need an X display; on Wayland use --fullscreen.\n");
  return 2;
}

bool reachedCompositor(const platform::WaylandClient& client) {
  if (client.connected() && !client.broken()) return true;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  std::fprintf(stderr, "skidplane: cannot connect to the Wayland compositor \"%s\". Use --x11 for an X display.\n",
               name != nullptr ? name : "wayland-0");
  return false;
}

SaverHost::Options hostOptionsOf(const SaverOptions& options, int textScale) {
  SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.showFrameRate = options.showFps;
  hostOptions.textScale = textScale;
  hostOptions.adjustSettings = [run = options.run](Settings& record, bool& spansAllMonitors) {
    applyRunSettings(run, record, spansAllMonitors);
  };
  return hostOptions;
}

double frameDelayOf(const SaverOptions& options) { return static_cast<double>(options.delayMicroseconds) * 1e-6; }

}  // namespace skid
