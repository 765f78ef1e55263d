#include "apps/render/render_options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "formats/regular_file.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace skid {
namespace {

constexpr const char* kUsage =
    "usage: skidplane-render [options]\n"
    "Runs the saver headless and writes its frames as PNG files.\n"
    "  --frames N            frames to render (default 1800); frame 0 advances 1.0 s\n"
    "  --dt SECONDS          fixed frame time of the following frames (default 1/30)\n"
    "  --seed N              seed of the random generator (default: the time)\n"
    "  --size WxH            frame size (default 1280x720)\n"
    "  --out DIR             folder for the PNG frames (default out/render)\n"
    "  --every K             write every K-th frame only (default 60)\n"
    "  --contact-sheet FILE  also write the written frames side by side into FILE\n"
    "  --camera-trace FILE   CSV of the camera after every frame\n"
    "  --trace FILE          CSV of every car after every frame\n"
    "  --settings FILE       read this settings file instead of the user's\n"
    "  --desktop FILE        the picture the screen shows when the saver starts\n"
    "                        (default: a test card)\n"
    "Settings for this run only (the stored settings are never written):\n"
    "  --cars N --skids N --car-size N --sky on|off --tile on|off\n"
    "  --background grab|wallpaper|random --bg-path DIR --data DIR\n";

template <typename T>
bool parseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

bool parseSeconds(std::string_view text, double& value) {
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end && *end == '\0' && !copy.empty() && value >= 0.0 && value <= 10.0;
}

bool parseSwitch(std::string_view text, std::optional<bool>& value) {
  if (text != "on" && text != "off") return false;
  value = text == "on";
  return true;
}

bool parseBackground(std::string_view text, std::optional<std::int32_t>& value) {
  constexpr std::string_view kNames[] = {"grab", "wallpaper", "random"};
  for (std::int32_t kind = 0; kind < 3; ++kind)
    if (text == kNames[kind]) value = kind;
  return value.has_value();
}

template <typename T>
bool parseOptionalNumber(std::string_view text, std::optional<T>& value) {
  T number{};
  if (!parseNumber(text, number)) return false;
  value = number;
  return true;
}

std::string asFolder(std::string folder) {
  if (folder.empty() || folder.back() != platform::kPathSeparator) folder += platform::kPathSeparator;
  return folder;
}

bool parseSize(std::string_view text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
         height > 0 && width <= 8192 && height <= 8192;
}

}  // namespace

bool parseRenderOptions(int argc, char** argv, RenderOptions& options, bool& helpShown) {
  helpShown = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--help" || name == "-h") {
      std::fputs(kUsage, stdout);
      helpShown = true;
      return false;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "skidplane-render: %s needs a value\n%s", argv[i], kUsage);
      return false;
    }
    const std::string_view value = argv[++i];
    bool ok = true;
    if (name == "--frames") {
      ok = parseNumber(value, options.frames) && options.frames > 0;
    } else if (name == "--dt") {
      ok = parseSeconds(value, options.frameTime);
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      ok = parseNumber(value, seed);
      options.seed = seed;
    } else if (name == "--size") {
      ok = parseSize(value, options.width, options.height);
    } else if (name == "--out") {
      options.outDir = value;
    } else if (name == "--every") {
      ok = parseNumber(value, options.every) && options.every > 0;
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
        std::fprintf(stderr, "skidplane-render: cannot read the settings file %s\n", argv[i]);
        return false;
      }
    } else if (name == "--desktop") {
      options.desktopPicture = value;
    } else if (name == "--cars") {
      ok = parseOptionalNumber(value, options.cars);
    } else if (name == "--skids") {
      ok = parseOptionalNumber(value, options.skids);
    } else if (name == "--car-size") {
      ok = parseOptionalNumber(value, options.carSize);
    } else if (name == "--sky") {
      ok = parseSwitch(value, options.sky);
    } else if (name == "--tile") {
      ok = parseSwitch(value, options.tile);
    } else if (name == "--background") {
      ok = parseBackground(value, options.background);
    } else if (name == "--bg-path") {
      options.backgroundFolder = asFolder(std::string(value));
    } else if (name == "--data") {
      options.dataFolder = asFolder(std::string(value));
    } else {
      std::fprintf(stderr, "skidplane-render: unknown option %s\n%s", argv[i - 1], kUsage);
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "skidplane-render: bad value for %s: %s\n", argv[i - 1], argv[i]);
      return false;
    }
  }
  return true;
}

void applyRunOverrides(const RenderOptions& options, Settings& settings) {
  if (options.cars) settings.NumCars = *options.cars;
  if (options.skids) settings.NumSkids = *options.skids;
  if (options.carSize) settings.CarSize = *options.carSize;
  if (options.sky) settings.WantSky = *options.sky;
  if (options.tile) settings.TileBG = *options.tile;
  if (options.background) settings.BGType = *options.background;
  if (options.backgroundFolder) settings.BGPath = *options.backgroundFolder;
  if (options.dataFolder) settings.dataPath = *options.dataFolder;
}

}  // namespace skid
