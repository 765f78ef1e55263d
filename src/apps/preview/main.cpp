// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-preview: the saver drawn offscreen at a small size in real time, its
// frames streamed to standard output for the settings dialog's preview pane. The
// dialog starts it with the settings as they stand in the dialog; it never
// writes them. Each frame is width x height RGBA pixels, bottom row first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "host/saver_host.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/picture_screen.h"
#include "platform/posix/frame_output.h"
#include "platform/seam/settings_key.h"
#include "settings/run_settings.h"
#include "settings/settings.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-preview --width W --height H [--fps N] [--settings FILE]\n"
    "                         [--screen PICTURE] [--data DIR]\n"
    "Runs the 3D Skidplane saver offscreen and writes its frames to standard output\n"
    "as raw RGBA pixels, bottom row first, at most N a second (30 unless told),\n"
    "until the reader goes away. FILE is read in place of the stored settings and\n"
    "never written; PICTURE is the screen a grab shows. skidplane-settings runs it\n"
    "for its preview.\n";

constexpr double kUnseenSeconds = 2.5;

struct PreviewOptions {
  int width = 0;
  int height = 0;
  int fps = 30;
  std::string settingsFile;
  std::string screenPicture;
  std::string dataFolder;
};

bool readNumber(const char* text, int lowest, int highest, int& value) {
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || number < lowest || number > highest) return false;
  value = static_cast<int>(number);
  return true;
}

// False after saying what is wrong, or after the help (shown set).
bool parse(int argc, char** argv, PreviewOptions& options, bool& shown) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      std::fputs(kUsage, stdout);
      shown = true;
      return false;
    }
    const char* value = i + 1 < argc ? argv[++i] : nullptr;
    bool good = value != nullptr;
    if (good && name == "--width")
      good = readNumber(value, 16, 4096, options.width);
    else if (good && name == "--height")
      good = readNumber(value, 16, 4096, options.height);
    else if (good && name == "--fps")
      good = readNumber(value, 1, 60, options.fps);
    else if (good && name == "--settings")
      options.settingsFile = value;
    else if (good && name == "--screen")
      options.screenPicture = value;
    else if (good && name == "--data")
      options.dataFolder = value;
    else
      good = false;
    if (!good) {
      std::fprintf(stderr, "skidplane-preview: bad option %s\n%s", name.c_str(), kUsage);
      return false;
    }
  }
  if (options.width == 0 || options.height == 0) {
    std::fprintf(stderr, "skidplane-preview: --width and --height are needed\n%s", kUsage);
    return false;
  }
  return true;
}

// Where the dialog could not see the screen (Wayland), the grab fails as it
// does for the saver, which then lies on the wallpaper instead.
class NoScreen final : public skid::platform::ScreenSource {
 public:
  NoScreen(int width, int height) : width_(width), height_(height) {}
  bool screenSize(int& width, int& height) override {
    width = width_;
    height = height_;
    return true;
  }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }

 private:
  int width_;
  int height_;
};

int run(const PreviewOptions& options) {
  if (!options.settingsFile.empty()) skid::platform::useSettingsFile(options.settingsFile, true);
  std::unique_ptr<skid::platform::ScreenSource> screen;
  if (options.screenPicture.empty()) {
    screen = std::make_unique<NoScreen>(options.width, options.height);
  } else {
    auto picture =
        std::make_unique<skid::platform::PictureScreen>(options.screenPicture, options.width, options.height);
    if (!picture->valid()) {
      std::fprintf(stderr, "skidplane-preview: cannot read the screen's picture: %s\n", picture->refusal().c_str());
      screen = std::make_unique<NoScreen>(options.width, options.height);
    } else {
      screen = std::move(picture);
    }
  }
  skid::platform::OffscreenSaverWindow window(options.width, options.height, *screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options hostOptions;
  skid::RunSettings run;
  if (!options.dataFolder.empty()) run.dataFolder = options.dataFolder;
  hostOptions.adjustSettings = [&run](skid::Settings& settings, bool& spansAllMonitors) {
    skid::applyRunSettings(run, settings, spansAllMonitors);
  };
  if (host.create(hostOptions) != skid::StartResult::Running) return 1;

  // Cars come onto the ground from beyond its edges: a world run for a moment
  // unseen shows at once what the settings give, rather than an empty ground.
  const double period = 1.0 / options.fps;
  for (double ran = 0; ran < kUnseenSeconds; ran += period) {
    window.clock().advance(period);
    host.frame();
  }
  // Then the clock the saver reads is the wall clock, so the cars move at their
  // real speed whatever a frame costs; frames come no faster than the period.
  using Clock = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (skid::platform::writeFrame(window.context()->pixels())) {
    due += step;
    const Clock::time_point now = Clock::now();
    if (due < now) due = now;  // a slow frame is not made up by a burst of quick ones
    std::this_thread::sleep_until(due);
    const Clock::time_point begun = Clock::now();
    window.clock().advance(std::chrono::duration<double>(begun - last).count());
    last = begun;
    host.frame();
  }
  host.destroy();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PreviewOptions options;
  bool shown = false;
  if (!parse(argc, argv, options, shown)) return shown ? 0 : 2;
  skid::platform::keepGoingWhenReaderLeaves();
  return run(options);
}
