// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Settings given on a command line for one run, laid over the stored ones and
// never written. The saver and the headless renderer read them here, so both take
// the same names, the same values and the same ranges.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/option_walk.h"
#include "settings/setting_ranges.h"

namespace skid {

struct Settings;

struct RunSettings {
  std::optional<std::int32_t> cars;
  std::optional<std::int32_t> skidMarks;
  std::optional<std::int32_t> carSize;
  std::optional<std::int32_t> background;
  std::optional<std::string> imageFolder;
  std::optional<std::string> dataFolder;
  std::optional<bool> sky;
  std::optional<bool> tile;
  std::optional<bool> allMonitors;
  bool operator==(const RunSettings&) const = default;
};

// "--cars N": a number from its range.
struct NumberOption {
  const char* name;
  const char* oldName;  // an earlier spelling that keeps working, or null
  SettingRange range;
  std::optional<std::int32_t> RunSettings::*field;
};
inline constexpr std::array<NumberOption, 3> kNumberOptions = {{
    {"--cars", nullptr, kCarCountRange, &RunSettings::cars},
    {"--skid-marks", "--skids", kSkidMarkRange, &RunSettings::skidMarks},
    {"--car-size", nullptr, kCarSizeRange, &RunSettings::carSize},
}};

// "--image-folder DIR": kept with its final separator, as loaded folders are.
struct FolderOption {
  const char* name;
  const char* oldName;
  std::optional<std::string> RunSettings::*field;
};
inline constexpr std::array<FolderOption, 2> kFolderOptions = {{
    {"--image-folder", "--bg-path", &RunSettings::imageFolder},
    {"--data", nullptr, &RunSettings::dataFolder},
}};

// "--sky" and "--no-sky"; the first may also be followed by "on" or "off".
struct SwitchOption {
  const char* on;
  const char* off;
  std::optional<bool> RunSettings::*field;
};
inline constexpr std::array<SwitchOption, 3> kSwitchOptions = {{
    {"--sky", "--no-sky", &RunSettings::sky},
    {"--tile", "--no-tile", &RunSettings::tile},
    // "PrimaryOnly" set spans every monitor, whatever its name says.
    {"--all-monitors", "--primary-only", &RunSettings::allMonitors},
}};

// "--background grab": in the order of BackgroundType; the numbers 0 to 2 work too.
inline constexpr const char* kBackgroundOption = "--background";
inline constexpr std::array<const char*, 3> kBackgroundWords = {"grab", "wallpaper", "random"};

enum class RunSettingRead {
  NotARunSetting,  // the program's own option, or an unknown one
  Read,
  Refused,  // error says why
};

// Reads the option name (without any "=value", which comes as attached) and, for
// one that takes a value and has none attached, the next argument of the walk.
RunSettingRead readRunSetting(std::string_view name, std::optional<std::string> attached, OptionWalk& walk,
                              RunSettings& into, std::string& error);

void applyRunSettings(const RunSettings& run, Settings& record, bool& spansAllMonitors);

// The lines of --help that list the run settings.
std::string runSettingsHelp();

}  // namespace skid
