// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's command line: XScreenSaver's conventions (--root, --window,
// --window-id, $XSCREENSAVER_WINDOW, --fps, --delay, single dashes too), the
// Windows saver's (/s, /p ID, /c), and settings for one run, which XScreenSaver's
// configuration of the saver passes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/run_settings.h"

namespace skid {

enum class SaverMode {
  Window,      // an ordinary window, for trying the saver out
  FullScreen,  // the saver proper: every monitor, input ends it
  Root,        // drawn on the root window
  InWindow,    // inside a window another program made (preview, XScreenSaver)
  Configure,   // the settings dialog
  Help,
  Version,
  AddToXScreenSaver,       // into the user's XScreenSaver list, then end
  RemoveFromXScreenSaver,  // out of it again
  StartWhenIdle,           // the idle starter of a Wayland session
};

// Where the saver draws: an X display or a Wayland compositor.
enum class DisplaySystem { X11, Wayland };

// One frame a second at the slowest: ten times XScreenSaver's slowest frame
// rate, and already a slide show, since the world advances at most 0.1 s a frame.
inline constexpr std::int64_t kLongestDelayMicroseconds = 1'000'000;

struct SaverOptions {
  SaverMode mode = SaverMode::Window;
  std::optional<DisplaySystem> displaySystem;  // forced by --x11 or --wayland
  unsigned long windowId = 0;                  // InWindow
  // The window came from XScreenSaver, which covered the screen before starting us.
  bool fromXScreenSaver = false;
  bool showFps = false;
  std::int64_t delayMicroseconds = 0;
  std::string display;
  std::optional<std::uint32_t> seed;
  // Wayland only: lock the session at once (--lock), or after this many seconds
  // of the full-screen saver (--lock-after).
  bool lock = false;
  std::optional<std::int64_t> lockAfterSeconds;
  bool lockShowsScreen = false;  // --lock-shows-screen: the grab stays on the ground
  // StartWhenIdle: the seconds given with --start-when-idle; otherwise the stored time.
  std::optional<std::int64_t> idleStartSeconds;

  bool locks() const { return lock || lockAfterSeconds.has_value(); }

  RunSettings run;  // unset ones come from the stored settings
};

// xscreensaverWindow: the value of $XSCREENSAVER_WINDOW, or null. False with a
// message in error for a command line that makes no sense.
bool parseSaverOptions(const std::vector<std::string>& arguments, const char* xscreensaverWindow, SaverOptions& options,
                       std::string& error);

// A forced choice or --display wins; otherwise Wayland only where there is a
// compositor and no X display. The arguments are the environment's DISPLAY and
// WAYLAND_DISPLAY, or null.
DisplaySystem chooseDisplaySystem(const SaverOptions& options, const char* display, const char* waylandDisplay);

std::string saverUsage();

}  // namespace skid
