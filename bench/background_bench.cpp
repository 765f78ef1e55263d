// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The cost of the ground picture at start-up: a full-HD picture file made into
// the 512 x 512 texture, and a grab of a full-HD screen (the screen's pixels made
// into the 2048 x 2048 texture; reading them from the X server is part of the
// start benchmark, skidplane_start_bench).
#include <benchmark/benchmark.h>

#include "gl_timing.h"
#include "render/background_loader.h"
#include "render/background_texture.h"
#include "render/screen_grab.h"
#include "platform/offscreen/offscreen_context.h"
#include "platform/offscreen/picture_screen.h"
#include "support/bmp_file.h"
#include "support/temp_folder.h"

namespace {

void BM_BackgroundPicture(benchmark::State& state) {
  skid::platform::OffscreenContext context(64, 64);
  skid::testing::TempFolder folder;
  std::string path =
      folder.write("wallpaper.bmp", skid::testing::bmpBytes(1920, 1080, [](int x, int y) {
                     return skid::testing::Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90};
                   }));
  for (auto _ : state) {
    if (!skid::loadBackgroundPicture(path)) state.SkipWithError("the picture did not load");
  }
  skid::releaseBackgroundTexture();
}
BENCHMARK(BM_BackgroundPicture)->Apply(skid::bench::timedAsDrawing);

// The screen as a window system keeps it: the picture is there before the
// grab. The test card behind it is painted once, before the timing, and never
// given back, so every grab times the squeeze and the upload alone.
class KeptScreen final : public skid::platform::ScreenSource {
 public:
  explicit KeptScreen(skid::platform::ScreenSource& screen) : screen_(screen) {}
  bool screenSize(int& width, int& height) override { return screen_.screenSize(width, height); }
  bool grab(int width, int height, std::vector<std::uint8_t>& pixels) override {
    return screen_.grab(width, height, pixels);
  }

 private:
  skid::platform::ScreenSource& screen_;
};

void BM_GrabScreen(benchmark::State& state) {
  skid::platform::OffscreenContext context(64, 64);
  skid::platform::PictureScreen card(1920, 1080);
  KeptScreen screen(card);
  if (!skid::grabScreen(screen)) state.SkipWithError("the grab failed");
  for (auto _ : state) {
    if (!skid::grabScreen(screen)) state.SkipWithError("the grab failed");
  }
  skid::releaseBackgroundTexture();
}
BENCHMARK(BM_GrabScreen)->Apply(skid::bench::timedAsDrawing);

}  // namespace
