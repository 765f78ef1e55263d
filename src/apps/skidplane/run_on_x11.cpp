// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver on an X11 display: our own full-screen or ordinary window, the root
// window, or a window XScreenSaver or another program handed us.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/process_state.h"
#include "apps/skidplane/saver_runs.h"
#include "host/saver_host.h"
#include "platform/seam/messages.h"
#include "platform/x11/first_swap_signal.h"
#include "platform/posix/frame_pacer.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_message_window.h"
#include "platform/x11/x11_saver_loop.h"
#include "platform/x11/x11_saver_window.h"
#include "settings/settings.h"

namespace skid {
namespace {

using platform::SaverWindowKind;

platform::SaverWindowPlan planFor(const SaverOptions& options) {
  platform::SaverWindowPlan plan;
  switch (options.mode) {
    case SaverMode::FullScreen: plan.kind = SaverWindowKind::FullScreen; break;
    case SaverMode::Root: plan.kind = SaverWindowKind::Root; break;
    case SaverMode::InWindow:
      plan.kind = SaverWindowKind::Handed;
      plan.handed = options.windowId;
      plan.desktopCovered = options.fromXScreenSaver;
      break;
    default: plan.kind = SaverWindowKind::Ordinary; break;
  }
  return plan;
}

// Under XScreenSaver or inside another program's window nobody could answer a
// message window, so messages go to standard error only; so they do when
// SKIDPLANE_MESSAGES=stderr asks for it (scripts and tests).
bool messagesMayOpenWindows(const SaverOptions& options) {
  const char* choice = std::getenv("SKIDPLANE_MESSAGES");
  if (choice != nullptr && std::strcmp(choice, "stderr") == 0) return false;
  return options.mode == SaverMode::Window || options.mode == SaverMode::FullScreen;
}

}  // namespace

int runOnX11(const SaverOptions& options) {
  skid::platform::X11Display display(options.display);
  if (!display.connected()) {
    const std::string shown = display.name().empty() ? "(DISPLAY is not set)" : "\"" + display.name() + "\"";
    std::fprintf(stderr,
                 "skidplane: cannot open the X display %s. Run it on an X11 desktop, set DISPLAY, or use "
                 "skidplane-render to render without a display.\n",
                 shown.c_str());
    return 1;
  }

  skid::platform::X11SaverWindow window(display.get(), planFor(options));
  if (messagesMayOpenWindows(options)) {
    const std::string displayName = display.name();
    skid::processState().messages.setSink([&window, displayName](std::string_view text, std::string_view caption) {
      window.stepAside();
      skid::platform::showX11MessageWindow(displayName, text, caption);
    });
  }
  if (!window.open()) return 1;

  skid::SaverHost host(window);
  skid::SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.showFrameRate = options.showFps;
  hostOptions.adjustSettings = [&options](skid::Settings& record, bool& spansAllMonitors) {
    skid::applyRunSettings(options.run, record, spansAllMonitors);
  };
  if (const skid::StartResult started = host.create(hostOptions); started != skid::StartResult::Running) {
    // Nothing to show. A handed window may be gone already, and our window with it.
    {
      skid::platform::XErrorTrap trap(display.get());
      host.destroy();
    }
    skid::processState().messages.setSink({});
    return skid::exitCodeOf(started);
  }
  skid::platform::signalFirstSwap();
  window.show();

  const double period = skid::platform::minimumFramePeriod(window.layout().refreshHz, window.syncedToDisplay(),
                                                           options.delayMicroseconds);
  const int exitCode = skid::platform::runSaverLoop(window, host, period);
  skid::processState().messages.setSink({});
  return exitCode;
}

}  // namespace skid
