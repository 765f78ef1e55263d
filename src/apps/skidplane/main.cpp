// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane: the saver on an X11 desktop (run by XScreenSaver, from a terminal,
// or (/s, /p, /c) the way the Windows saver is run) or on a Wayland compositor
// (run by an idle daemon).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/skidplane/saver_options.h"
#include "apps/skidplane/lock_runs.h"
#include "apps/skidplane/saver_runs.h"
#include "apps/skidplane/xscreensaver_setup.h"
#include "core/version.h"
#include "platform/posix/stop_signals.h"
#include "platform/posix/companion_program.h"
#include "platform/seam/translation.h"
#include "settings/idle_start_setting.h"
#ifdef SKID_WITH_WAYLAND
#include "platform/wayland/idle_starter.h"
#endif

namespace {

// The idle starter serves Wayland sessions, whose desktops run no other
// program's saver; on X11 that is XScreenSaver's job or the desktop's own saver's.
int startWhenIdle(const skid::SaverOptions& options) {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland == nullptr || *wayland == '\0') {
    std::fputs(
        "skidplane: --start-when-idle is for Wayland sessions; on X11 XScreenSaver or the desktop's own saver "
        "starts the saver when the session is idle (skidplane --add-to-xscreensaver puts it in XScreenSaver's "
        "list). Nothing to do here.\n",
        stderr);
    return 0;
  }
#ifdef SKID_WITH_WAYLAND
  return skid::platform::runIdleStarter(skid::idleStartSeconds(options.idleStartSeconds));
#else
  (void)options;
  std::fputs("skidplane: this build has no Wayland support, which --start-when-idle needs.\n", stderr);
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  skid::SaverOptions options;
  std::string error;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!skid::parseSaverOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"), options, error)) {
    std::fprintf(stderr, "skidplane: %s\n%s", error.c_str(), skid::platform::translateHelp(skid::saverUsage()).c_str());
    return 2;
  }
  if (options.mode == skid::SaverMode::Help) {
    std::fputs(skid::platform::translateHelp(skid::saverUsage()).c_str(), stdout);
    return 0;
  }
  if (options.mode == skid::SaverMode::Version) {
    std::fputs(skid::versionLine("skidplane").c_str(), stdout);
    return 0;
  }
  if (options.mode == skid::SaverMode::AddToXScreenSaver) return skid::addToXScreenSaver();
  if (options.mode == skid::SaverMode::RemoveFromXScreenSaver) return skid::removeFromXScreenSaver();
  if (options.mode == skid::SaverMode::Configure) {
    error = skid::platform::replaceProcessWith("skidplane-settings");
    std::fprintf(stderr, "skidplane: cannot start skidplane-settings: %s\n", error.c_str());
    return 1;
  }

  if (options.mode == skid::SaverMode::StartWhenIdle) return startWhenIdle(options);

  skid::platform::catchStopSignals();
  if (skid::chooseDisplaySystem(options, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")) ==
      skid::DisplaySystem::Wayland) {
#ifdef SKID_WITH_WAYLAND
    return options.locks() ? skid::runGuardedLock(options) : skid::runOnWayland(options);
#else
    std::fputs("skidplane: this build has no Wayland support; use --x11 with an X display.\n", stderr);
    return 1;
#endif
  }
  if (options.locks()) {
    std::fputs(
        "skidplane: --lock and --lock-after work on Wayland only. On X11, locking the screen is "
        "XScreenSaver's job: its \"Lock screen after\" setting runs the saver behind its own "
        "password dialog.\n",
        stderr);
    return 2;
  }
#ifdef SKID_WITH_X11
  return skid::runOnX11(options);
#else
  std::fputs("skidplane: this build has no X11 support; run it in a Wayland session.\n", stderr);
  return 1;
#endif
}
