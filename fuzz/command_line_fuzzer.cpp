// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any arguments (the input split at zero bytes) on the command lines of the saver
// and of the headless renderer: a refusal says why, what is accepted lies within
// the documented ranges, and no accepted command line quietly drops one side of
// options that contradict each other. The first byte picks the program.
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/render/render_options.h"
#include "apps/skidplane/saver_options.h"
#include "settings/setting_ranges.h"

namespace {

template <typename Number>
bool within(const std::optional<Number>& value, const skid::SettingRange& range) {
  return !value || (*value >= range.lowest && *value <= range.highest);
}

bool runSettingsInRange(const skid::RunSettings& run) {
  return within(run.cars, skid::kCarCountRange) && within(run.skidMarks, skid::kSkidMarkRange) &&
         within(run.carSize, skid::kCarSizeRange) &&
         (!run.background || (*run.background >= 0 && *run.background <= 2));
}

// Options that choose one thing of a kind and take no value: as the first two
// arguments, neither can be another option's value.
const std::vector<std::vector<std::string>> kChoices = {
    {"--window", "--fullscreen", "--root", "--add-to-xscreensaver", "--remove-from-xscreensaver"},
    {"--x11", "--wayland"},
};

bool contradictsAtTheStart(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || arguments[0] == arguments[1]) return false;
  for (const std::vector<std::string>& kind : kChoices)
    if (std::find(kind.begin(), kind.end(), arguments[0]) != kind.end() &&
        std::find(kind.begin(), kind.end(), arguments[1]) != kind.end())
      return true;
  return false;
}

void saver(const std::vector<std::string>& arguments, const char* xscreensaverWindow) {
  skid::SaverOptions options;
  std::string error;
  const bool ok = skid::parseSaverOptions(arguments, xscreensaverWindow, options, error);
  if (ok != error.empty()) std::abort();
  if (!ok) return;
  if (options.delayMicroseconds < 0 || !runSettingsInRange(options.run)) std::abort();
  if (options.mode == skid::SaverMode::InWindow && options.windowId == 0) std::abort();
  if (options.mode != skid::SaverMode::Help && options.mode != skid::SaverMode::Version &&
      contradictsAtTheStart(arguments))
    std::abort();
}

void renderer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "skidplane-render");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  skid::RenderOptions options;
  bool helpShown = false;
  if (!skid::parseRenderOptions(static_cast<int>(arguments.size()), argv.data(), options, helpShown)) return;
  if (options.frames <= 0 || options.every <= 0 || options.width <= 0 || options.height <= 0 || options.width > 8192 ||
      options.height > 8192 || !(options.frameTime >= 0.0 && options.frameTime <= 10.0) ||
      !runSettingsInRange(options.run))
    std::abort();
  // No empty name quietly stands for none, no option that shapes the animation
  // goes without one, and the animation's bytes never go under another kind's
  // name. The first argument is an option for sure, whatever follows it.
  // (arguments[0] is the program's name.)
  if (arguments.size() < 2) return;
  const std::string& first = arguments[1];
  for (const std::string option :
       {"--out", "--contact-sheet", "--camera-trace", "--trace", "--settings", "--desktop", "--video", "--animation"})
    if (first == option + "=" || (first == option && arguments.size() > 2 && arguments[2].empty())) std::abort();
  if (options.animation.empty() && first.rfind("--animation-", 0) == 0) std::abort();
  std::string extension = options.animation.size() > 5 ? options.animation.substr(options.animation.size() - 5) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::error_code error;
  const auto kind = std::filesystem::status(options.animation, error).type();
  const bool stream = options.animation == "-" || kind == std::filesystem::file_type::fifo ||
                      kind == std::filesystem::file_type::character || kind == std::filesystem::file_type::socket;
  if (!options.animation.empty() && extension != ".webp" && !stream) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  std::vector<std::string> arguments(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back().push_back(static_cast<char>(data[i]));
  }
  if (arguments.size() == 1 && arguments[0].empty()) arguments.clear();
  if (choice % 3 == 0) saver(arguments, nullptr);
  if (choice % 3 == 1) saver(arguments, "0x2a00007");
  if (choice % 3 == 2) renderer(arguments);
  return 0;
}
