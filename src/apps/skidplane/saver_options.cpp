// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/skidplane/saver_options.h"

#include <cctype>
#include <functional>
#include <utility>

#include "core/option_walk.h"
#include "core/whole_number.h"
#include "settings/setting_ranges.h"

namespace skid {

std::string saverUsage() {
  return "Usage: skidplane [mode] [options]\n"
         "Modes:\n"
         "  --window              in an ordinary window (the default)\n"
         "  --fullscreen, /s      full screen over every monitor; a key, a click or a\n"
         "                        mouse move ends it\n"
         "  --root                on the root window\n"
         "  --window-id ID, /p ID inside the window ID (hex 0x... or decimal); also\n"
         "                        $XSCREENSAVER_WINDOW\n"
         "  --lock                lock the session (Wayland): the saver on every\n"
         "                        output until your password unlocks it\n"
         "  /c                    the settings dialog (skidplane-settings)\n"
         "  --add-to-xscreensaver put skidplane into your XScreenSaver list\n"
         "                        (~/.xscreensaver), then end\n"
         "  --remove-from-xscreensaver\n"
         "                        take it out of that list again, then end\n"
         "  --start-when-idle [SECONDS]\n"
         "                        stay in the Wayland session and start the saver full\n"
         "                        screen after SECONDS of idle (default: the settings'\n"
         "                        \"Start after N minutes of idle\", or 10 minutes)\n"
         "Options:\n"
         "  --fps                 show the frame rate\n"
         "  --delay MICROSECONDS  at least this long between frames (0 to 1000000)\n"
         "  --display NAME        the X display\n"
         "  --x11, --wayland      draw on X11 or on Wayland (default: Wayland when\n"
         "                        WAYLAND_DISPLAY is set and DISPLAY is not)\n"
         "  --seed N              seed of the random generator (default: the time)\n"
         "  --lock-after SECONDS  with --fullscreen on Wayland: input ends the saver\n"
         "                        until then; after it, the session is locked\n"
         "  --lock-shows-screen   the locked saver's ground may show the grabbed\n"
         "                        screen (otherwise the wallpaper takes its place)\n"
         "Settings for this run (the stored ones otherwise):\n" +
         runSettingsHelp() +
         "  --help, -h            this text\n"
         "  --version             the program's name and version\n"
         "Single dashes work too (-root, -window-id, -fps).\n";
}

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The longest grace before --lock-after locks: a year, far from any overflow.
constexpr std::int64_t kLongestLockAfter = 365LL * 24 * 3600;

// Hex with 0x, as XScreenSaver writes it, or decimal, as Windows does.
bool parseWindowId(const std::string& text, unsigned long& id) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  return parseWholeNumber(hex ? text.substr(2) : text, id, hex ? 16 : 10) && id != 0;
}

// "-root" and "--root" alike; "/s", "-s", "/p:123" in the Windows saver's way.
// An empty "--delay=" or "/p:" waits for its value in the next argument.
std::string canonicalName(const std::string& argument, std::optional<std::string>& attached) {
  auto [name, value] = splitAttachedValue(argument);
  if (value && !value->empty()) attached = *value;
  const bool windowsStyle = (name[0] == '/' || name[0] == '-') && name.size() >= 2 &&
                            std::string("spcSPC").find(name[1]) != std::string::npos &&
                            (name.size() == 2 || name[2] == ':');
  if (windowsStyle) {
    if (name.size() > 3) attached = name.substr(3);
    return std::string("/") + static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
  }
  if (name.rfind("--", 0) == 0) return lower(name);
  if (name[0] == '-' && name.size() > 1) return "-" + lower(name);
  return name;
}

struct Parser {
  Parser(const std::vector<std::string>& arguments, SaverOptions& options, std::string& error)
      : walk(arguments), options(options), error(error) {}

  OptionWalk walk;
  SaverOptions& options;
  std::string& error;
  std::optional<SaverMode> explicitMode;
  bool rootAsked = false;
  std::optional<SaverMode> helpAsked;  // --help or --version, whatever else is there
  std::string modeOption;              // the option that chose the mode (--root included)
  std::string systemOption;            // --x11 or --wayland
  std::size_t starterArguments = 0;    // --start-when-idle and its seconds

  // Two options that choose different things each name the other: keeping either
  // quietly would run something the user did not ask for. The Windows switches
  // keep their own rule among themselves, the last one counts.
  bool conflicts(std::string& earlier, const std::string& name, bool differs) {
    const bool windowsSwitches = earlier.size() == 2 && earlier[0] == '/' && name.size() == 2 && name[0] == '/';
    if (!earlier.empty() && differs && !windowsSwitches) {
      error = earlier + " and " + name + " cannot go together";
      return true;
    }
    earlier = name;
    return false;
  }

  bool chooseMode(const std::string& name, std::optional<SaverMode> mode) {
    const bool differs = mode != explicitMode || rootAsked != !mode.has_value();
    if (conflicts(modeOption, name, differs)) return false;
    if (mode)
      explicitMode = mode;
    else
      rootAsked = true;
    return true;
  }

  bool value(const std::string& name, std::optional<std::string>& attached, std::string& out) {
    std::optional<std::string> taken = walk.value(name, attached, error);
    if (taken) out = std::move(*taken);
    return taken.has_value();
  }

  RunSettingRead runSetting(const std::string& name, std::optional<std::string>& attached) {
    const RunSettingRead read = readRunSetting(name, attached, walk, options.run, error);
    if (read != RunSettingRead::NotARunSetting) attached.reset();  // its value, checked there
    return read;
  }

  bool windowId(const std::string& name, std::optional<std::string>& attached, SaverMode mode) {
    std::string text;
    if (!value(name, attached, text)) return false;
    if (!parseWindowId(text, options.windowId)) {
      error = name + " takes a window id, in hex (0x...) or decimal";
      return false;
    }
    return chooseMode(name, mode);
  }

  // The seconds are optional: a number attached or next, else the stored time.
  bool idleSeconds(std::optional<std::string>& attached) {
    starterArguments = 1;
    std::string text = std::exchange(attached, std::nullopt).value_or("");
    const std::string* const upcoming = walk.upcoming();
    const bool nextIsNumber =
        upcoming != nullptr && !upcoming->empty() && std::isdigit(static_cast<unsigned char>((*upcoming)[0]));
    if (text.empty() && nextIsNumber) {
      text = walk.take();
      starterArguments = 2;
    }
    if (text.empty()) return true;
    std::int64_t seconds = 0;
    constexpr std::int64_t kLongest = std::int64_t{60} * kIdleStartMinutesRange.highest;
    if (!parseWholeNumber(text, seconds) || seconds < 1 || seconds > kLongest) {
      error = "--start-when-idle takes seconds, from 1 to a day";
      return false;
    }
    options.idleStartSeconds = seconds;
    return true;
  }

  bool one(const std::string& argument) {
    std::optional<std::string> attached;
    const std::string name = canonicalName(argument, attached);
    bool ok = true;
    std::string text;
    if (name == "--window") {
      ok = chooseMode(name, SaverMode::Window);
    } else if (name == "--fullscreen" || name == "/s") {
      ok = chooseMode(name, SaverMode::FullScreen);
    } else if (name == "--root") {
      ok = chooseMode(name, std::nullopt);
    } else if (name == "--window-id" || name == "/p") {
      ok = windowId(name, attached, SaverMode::InWindow);
    } else if (name == "/c") {
      ok = chooseMode(name, SaverMode::Configure);
      attached.reset();  // the parent window of the Windows dialog means nothing here
    } else if (name == "--help" || name == "-h") {
      helpAsked = SaverMode::Help;
    } else if (name == "--version") {
      helpAsked = SaverMode::Version;
    } else if (name == "--add-to-xscreensaver") {
      ok = chooseMode(name, SaverMode::AddToXScreenSaver);
    } else if (name == "--remove-from-xscreensaver") {
      ok = chooseMode(name, SaverMode::RemoveFromXScreenSaver);
    } else if (name == "--start-when-idle") {
      ok = chooseMode(name, SaverMode::StartWhenIdle) && idleSeconds(attached);
    } else if (name == "--lock") {
      options.lock = true;
    } else if (name == "--lock-after") {
      std::int64_t seconds = -1;
      ok = value(name, attached, text) && parseWholeNumber(text, seconds) && seconds >= 0 &&
           seconds <= kLongestLockAfter;
      if (ok) options.lockAfterSeconds = seconds;
      if (!ok && error.empty()) error = "--lock-after takes seconds, from 0 to a year";
    } else if (name == "--lock-shows-screen") {
      options.lockShowsScreen = true;
    } else if (name == "--fps") {
      options.showFps = true;
    } else if (name == "--delay") {
      ok = value(name, attached, text) && parseWholeNumber(text, options.delayMicroseconds) &&
           options.delayMicroseconds >= 0 && options.delayMicroseconds <= kLongestDelayMicroseconds;
      if (!ok && error.empty()) error = "--delay takes microseconds from 0 to 1000000";
    } else if (name == "--display") {
      ok = value(name, attached, options.display);
    } else if (name == "--x11" || name == "--wayland") {
      const DisplaySystem system = name == "--x11" ? DisplaySystem::X11 : DisplaySystem::Wayland;
      ok = !conflicts(systemOption, name, options.displaySystem != system);
      options.displaySystem = system;
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      ok = value(name, attached, text) && parseWholeNumber(text, seed);
      if (ok) options.seed = seed;
      if (!ok && error.empty()) error = "--seed takes a number";
    } else if (const RunSettingRead read = runSetting(name, attached); read != RunSettingRead::NotARunSetting) {
      ok = read == RunSettingRead::Read;
    } else if (name == "--install") {
      // XScreenSaver's colormap request: a true-colour GL visual has nothing to install.
    } else if (name == "--visual") {
      ok = value(name, attached, text);  // the GL visual is chosen by GLX
    } else {
      error = "unknown option " + argument;
      return false;
    }
    if (ok && attached) {
      error = name + " takes no value";
      return false;
    }
    return ok;
  }
};

}  // namespace

bool parseSaverOptions(const std::vector<std::string>& arguments, const char* xscreensaverWindow, SaverOptions& options,
                       std::string& error) {
  Parser parser(arguments, options, error);
  while (!parser.walk.finished()) {
    const std::string& argument = parser.walk.take();
    if (argument.empty() || !parser.one(argument)) {
      if (error.empty()) error = "empty argument";
      return false;
    }
  }
  if (parser.helpAsked) {
    options.mode = *parser.helpAsked;
    return true;
  }
  if (options.lock && !parser.explicitMode && !parser.rootAsked) parser.explicitMode = SaverMode::FullScreen;
  if (parser.explicitMode) options.mode = *parser.explicitMode;
  if (options.mode == SaverMode::StartWhenIdle && arguments.size() > parser.starterArguments) {
    error = "--start-when-idle takes no other options: the saver it starts uses the stored settings";
    return false;
  }
  if (options.lock && options.lockAfterSeconds) {
    error = "--lock locks at once; --lock-after goes with --fullscreen";
    return false;
  }
  if (options.lock && options.mode != SaverMode::FullScreen) {
    error = "--lock runs full screen and takes no other mode";
    return false;
  }
  if (options.lockAfterSeconds && options.mode != SaverMode::FullScreen) {
    error = "--lock-after needs --fullscreen";
    return false;
  }
  if (parser.explicitMode) return true;
  // XScreenSaver starts its hacks with --root and names its own window in the
  // environment; the window it names is the one to draw in.
  if (xscreensaverWindow != nullptr && xscreensaverWindow[0] != '\0') {
    if (!parseWindowId(xscreensaverWindow, options.windowId)) {
      error = "XSCREENSAVER_WINDOW does not hold a window id";
      return false;
    }
    options.mode = SaverMode::InWindow;
    options.fromXScreenSaver = true;
    return true;
  }
  options.mode = parser.rootAsked ? SaverMode::Root : SaverMode::Window;
  return true;
}

DisplaySystem chooseDisplaySystem(const SaverOptions& options, const char* display, const char* waylandDisplay) {
  if (options.displaySystem) return *options.displaySystem;
  if (!options.display.empty()) return DisplaySystem::X11;
  const auto set = [](const char* value) { return value != nullptr && value[0] != '\0'; };
  return set(waylandDisplay) && !set(display) ? DisplaySystem::Wayland : DisplaySystem::X11;
}

}  // namespace skid
