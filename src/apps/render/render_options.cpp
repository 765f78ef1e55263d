// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/render_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "apps/render/render_usage.h"
#include "core/option_walk.h"
#include "core/printed_text.h"
#include "core/whole_number.h"
#include "core/version.h"
#include "formats/regular_file.h"
#include "platform/posix/output_claim.h"
#include "platform/seam/translation.h"
#include "settings/run_settings.h"

namespace skid {
namespace {

// The help in the reader's language.
std::string help() { return platform::translateHelp(renderUsage()); }

bool parseSeconds(std::string_view text, double& value) {
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end && *end == '\0' && !copy.empty() && value >= 0.0 && value <= 10.0;
}

bool parseSize(std::string_view text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return parseWholeNumber(text.substr(0, x), width) && parseWholeNumber(text.substr(x + 1), height) && width > 0 &&
         height > 0 && width <= 8192 && height <= 8192;
}

// "0-90,300-390": spans in frame order, each first <= last.
bool parseSpans(std::string_view text, std::vector<RenderOptions::FrameSpan>& spans) {
  spans.clear();
  while (!text.empty()) {
    const std::string_view item = text.substr(0, text.find(','));
    text.remove_prefix(std::min(text.size(), item.size() + 1));
    const auto dash = item.find('-');
    RenderOptions::FrameSpan span{};
    if (dash == std::string_view::npos || !parseWholeNumber(item.substr(0, dash), span.first) ||
        !parseWholeNumber(item.substr(dash + 1), span.last) || span.first < 0 || span.last < span.first ||
        (!spans.empty() && span.first <= spans.back().last))
      return false;
    spans.push_back(span);
  }
  return !spans.empty();
}

// The renderer's own options, each of which takes a value.
constexpr std::array<std::string_view, 17> kValueOptions = {"--frames",
                                                            "--dt",
                                                            "--seed",
                                                            "--size",
                                                            "--out",
                                                            "--every",
                                                            "--trace",
                                                            "--settings",
                                                            "--desktop",
                                                            "--camera-trace",
                                                            "--contact-sheet",
                                                            "--video",
                                                            "--video-quality",
                                                            "--animation",
                                                            "--animation-every",
                                                            "--animation-size",
                                                            "--animation-frames"};

bool namesAFile(std::string_view name) {
  return name == "--out" || name == "--contact-sheet" || name == "--camera-trace" || name == "--trace" ||
         name == "--settings" || name == "--desktop" || name == "--video" || name == "--animation";
}

bool endsWithWebp(const std::string& path) {
  if (path.size() <= 5) return false;
  std::string tail = path.substr(path.size() - 5);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".webp";
}

bool namesAStream(const std::string& path) {
  if (path == "-") return true;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return std::filesystem::is_fifo(status) || std::filesystem::is_character_file(status) ||
         std::filesystem::is_socket(status);
}

// Why options that each parse make no run together (empty when they do); given
// holds the renderer's own options that were on the command line.
std::string renderOptionConflict(const RenderOptions& options, const std::set<std::string>& given) {
  if (options.animation.empty()) {
    for (const char* shaping : {"--animation-every", "--animation-size", "--animation-frames"})
      if (given.count(shaping) != 0) return std::string(shaping) + " shapes the animation: it needs --animation FILE";
    if (options.video.empty() && given.count("--video-quality") != 0)
      return "--video-quality is for --video and --animation: it needs one of them";
    return {};
  }
  // The bytes are WebP whatever the name says; a pipe or standard output has no
  // name of its own to mislead.
  if (!endsWithWebp(options.animation) && !namesAStream(options.animation))
    return "--animation writes an animated WebP: its file name ends in .webp";
  return {};
}

}  // namespace

bool RenderOptions::animates(int frame) const {
  if (frame % animationEvery != 0) return false;
  if (animationSpans.empty()) return true;
  for (const FrameSpan& span : animationSpans)
    if (frame >= span.first && frame <= span.last) return true;
  return false;
}

bool RenderOptions::animatesAny() const {
  if (animationSpans.empty()) return true;  // frame 0 at least
  for (const FrameSpan& span : animationSpans) {
    const long long first = (span.first + animationEvery - 1LL) / animationEvery * animationEvery;
    if (first <= span.last && first < frames) return true;
  }
  return false;
}

// The settings for the run are read where the saver reads them, under the same
// names; the renderer's own options all take a value but --quiet and --overwrite.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, bool& helpShown) {
  helpShown = false;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::set<std::string> given;  // the renderer's own options on this command line
  OptionWalk walk(arguments);
  while (!walk.finished()) {
    const std::string& argument = walk.take();
    if (argument == "--help" || argument == "-h") {
      std::fputs(help().c_str(), stdout);
      helpShown = true;
      return false;
    }
    if (argument == "--version") {
      std::fputs(versionLine("skidplane-render").c_str(), stdout);
      helpShown = true;
      return false;
    }
    if (argument == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (argument == platform::kOverwriteOption) {
      options.overwrite = true;
      continue;
    }
    auto [name, attached] = splitAttachedValue(argument);
    std::string error;
    const RunSettingRead read = readRunSetting(name, attached, walk, options.run, error);
    if (read == RunSettingRead::Refused) {
      std::fprintf(stderr, "skidplane-render: %s\n", printable(error).c_str());
      return false;
    }
    if (read == RunSettingRead::Read) continue;
    if (std::find(kValueOptions.begin(), kValueOptions.end(), name) == kValueOptions.end()) {
      std::fprintf(stderr, "skidplane-render: unknown option %s\n%s", printable(name).c_str(), help().c_str());
      return false;
    }
    // Unlike the saver, "--out=" is an empty value given, refused below by name.
    const std::optional<std::string> taken = walk.value(name, attached, error);
    if (!taken) {
      std::fprintf(stderr, "skidplane-render: %s\n%s", printable(error).c_str(), help().c_str());
      return false;
    }
    given.insert(name);
    const std::string& value = *taken;
    // An empty name would quietly mean "none", or the test card for --desktop.
    if (value.empty() && namesAFile(name)) {
      std::fprintf(stderr, "skidplane-render: %s needs a %s name\n", name.c_str(), name == "--out" ? "folder" : "file");
      return false;
    }
    bool ok = true;
    if (name == "--frames") {
      ok = parseWholeNumber(value, options.frames) && options.frames > 0;
    } else if (name == "--dt") {
      ok = parseSeconds(value, options.frameTime);
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      ok = parseWholeNumber(value, seed);
      options.seed = seed;
    } else if (name == "--size") {
      ok = parseSize(value, options.width, options.height);
    } else if (name == "--out") {
      options.outDir = value;
    } else if (name == "--every") {
      ok = parseWholeNumber(value, options.every) && options.every > 0;
    } else if (name == "--contact-sheet") {
      options.contactSheet = value;
    } else if (name == "--camera-trace") {
      options.cameraTrace = value;
    } else if (name == "--trace") {
      options.carTrace = value;
    } else if (name == "--settings") {
      options.settingsFile = value;
      // A misspelt name must not quietly run on the defaults.
      if (!isRegularFile(options.settingsFile)) {
        std::fprintf(stderr, "skidplane-render: cannot read the settings file %s\n", printable(value).c_str());
        return false;
      }
    } else if (name == "--video") {
      options.video = value;
    } else if (name == "--video-quality") {
      const auto quality = platform::mediaQualityNamed(value);
      ok = quality.has_value();
      options.videoQuality = quality.value_or(options.videoQuality);
    } else if (name == "--animation") {
      options.animation = value;
    } else if (name == "--animation-every") {
      ok = parseWholeNumber(value, options.animationEvery) && options.animationEvery > 0;
    } else if (name == "--animation-size") {
      ok = parseSize(value, options.animationWidth, options.animationHeight);
    } else if (name == "--animation-frames") {
      ok = parseSpans(value, options.animationSpans);
    } else {
      options.desktopPicture = value;  // --desktop
    }
    if (!ok) {
      std::fprintf(stderr, "skidplane-render: bad value for %s: %s\n", printable(name).c_str(),
                   printable(value).c_str());
      return false;
    }
  }
  if (const std::string conflict = renderOptionConflict(options, given); !conflict.empty()) {
    std::fprintf(stderr, "skidplane-render: %s\n", conflict.c_str());
    return false;
  }
  // A typing slip in the spans must not cost a whole run before it shows.
  if (!options.animation.empty() && !options.animatesAny()) {
    std::fprintf(stderr, "skidplane-render: no frame of the run falls in --animation-frames\n");
    return false;
  }
  return true;
}

}  // namespace skid
