// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/run_settings.h"

#include <cctype>

#include "core/whole_number.h"
#include "settings/folder_path.h"
#include "settings/settings.h"

namespace skid {
namespace {

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool named(std::string_view name, const char* spelling) { return spelling != nullptr && name == spelling; }

// The option's value: attached with "=", or else the next argument.
struct ValueReader {
  std::string_view name;
  std::optional<std::string>& attached;
  OptionWalk& walk;
  std::string& error;

  std::optional<std::string> take() { return walk.value(name, attached, error); }
};

bool readNumber(const NumberOption& option, ValueReader& reader, RunSettings& into) {
  const std::optional<std::string> text = reader.take();
  if (!text) return false;
  std::int32_t number = 0;
  if (!parseWholeNumber(*text, number) || number < option.range.lowest || number > option.range.highest) {
    reader.error = std::string(reader.name) + " takes a number from " + std::to_string(option.range.lowest) + " to " +
                   std::to_string(option.range.highest);
    return false;
  }
  into.*option.field = number;
  return true;
}

bool readBackground(ValueReader& reader, RunSettings& into) {
  const std::optional<std::string> text = reader.take();
  if (!text) return false;
  for (std::size_t kind = 0; kind < kBackgroundWords.size(); ++kind)
    if (sameWord(*text, kBackgroundWords[kind]) || *text == std::to_string(kind)) {
      into.background = static_cast<std::int32_t>(kind);
      return true;
    }
  reader.error = std::string(reader.name) + " takes grab, wallpaper or random";
  return false;
}

bool readFolder(const FolderOption& option, ValueReader& reader, RunSettings& into) {
  const std::optional<std::string> text = reader.take();
  if (!text) return false;
  // Made absolute now: the start may change the current directory before the
  // folder is used.
  into.*option.field = withFinalSeparator(absolutePath(*text));
  return true;
}

// "--sky" alone, or followed by "on" or "off" (attached or as the next argument).
// Neither program takes a word that is no option, so one that follows is meant
// as the switch's value.
bool readSwitchOn(const SwitchOption& option, ValueReader& reader, RunSettings& into) {
  const std::string* const upcoming = reader.walk.upcoming();
  const bool followed = upcoming != nullptr;
  const std::string_view following = reader.attached ? std::string_view(*reader.attached)
                                     : followed      ? std::string_view(*upcoming)
                                                     : "";
  const bool onOff = following == "on" || following == "off";
  const bool meantAsValue =
      reader.attached || (followed && (following.empty() || (following[0] != '-' && following[0] != '/')));
  if (meantAsValue && !onOff) {
    reader.error = std::string(reader.name) + " takes on or off";
    return false;
  }
  into.*option.field = !onOff || following == "on";
  if (onOff) reader.take();
  return true;
}

}  // namespace

RunSettingRead readRunSetting(std::string_view name, std::optional<std::string> attached, OptionWalk& walk,
                              RunSettings& into, std::string& error) {
  ValueReader reader{name, attached, walk, error};
  const auto result = [](bool ok) { return ok ? RunSettingRead::Read : RunSettingRead::Refused; };
  for (const NumberOption& option : kNumberOptions)
    if (named(name, option.name) || named(name, option.oldName)) return result(readNumber(option, reader, into));
  for (const FolderOption& option : kFolderOptions)
    if (named(name, option.name) || named(name, option.oldName)) return result(readFolder(option, reader, into));
  if (name == kBackgroundOption) return result(readBackground(reader, into));
  for (const SwitchOption& option : kSwitchOptions) {
    if (name == option.on) return result(readSwitchOn(option, reader, into));
    if (name != option.off) continue;
    if (attached) {
      error = std::string(name) + " takes no value";
      return RunSettingRead::Refused;
    }
    into.*option.field = false;
    return RunSettingRead::Read;
  }
  return RunSettingRead::NotARunSetting;
}

void applyRunSettings(const RunSettings& run, Settings& record, bool& spansAllMonitors) {
  if (run.cars) record.NumCars = *run.cars;
  if (run.skidMarks) record.NumSkids = *run.skidMarks;
  if (run.carSize) record.CarSize = *run.carSize;
  if (run.background) record.BGType = *run.background;
  if (run.imageFolder) record.BGPath = *run.imageFolder;
  if (run.dataFolder) record.dataPath = *run.dataFolder;
  if (run.sky) record.WantSky = *run.sky;
  if (run.tile) record.TileBG = *run.tile;
  if (run.allMonitors) spansAllMonitors = *run.allMonitors;
}

std::string runSettingsHelp() {
  std::string help;
  for (const NumberOption& option : kNumberOptions)
    help += std::string("  ") + option.name + " " + std::to_string(option.range.lowest) + ".." +
            std::to_string(option.range.highest);
  help += std::string("\n  ") + kBackgroundOption + " ";
  for (const char* word : kBackgroundWords) help += std::string(word) + (word == kBackgroundWords.back() ? "" : "|");
  for (const FolderOption& option : kFolderOptions) help += std::string("  ") + option.name + " DIR";
  help += "\n";
  for (const SwitchOption& option : kSwitchOptions) help += std::string("  ") + option.on + " | " + option.off;
  std::string older;
  for (const NumberOption& option : kNumberOptions)
    if (option.oldName) older += std::string(" ") + option.oldName + " N,";
  for (const FolderOption& option : kFolderOptions)
    if (option.oldName) older += std::string(" ") + option.oldName + " DIR,";
  help += "\n  Older spellings work too:" + older + " " + kSwitchOptions.front().on + " on|off\n";
  return help;
}

}  // namespace skid
