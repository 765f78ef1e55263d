// The cost of one whole headless frame: advance, draw and read back.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/saver_host.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "settings/settings.h"
#include "support/isolated_settings.h"

namespace {

class NoScreen final : public skid::platform::ScreenSource {
 public:
  bool screenSize(int&, int&) override { return false; }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
};

void BM_SceneFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  skid::testing::IsolatedSettings isolated;
  NoScreen screen;
  skid::platform::OffscreenSaverWindow window(width, height, screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options options;
  options.seed = 1;
  if (!host.create(options)) {
    state.SkipWithError("no offscreen context");
    return;
  }
  for (auto _ : state) {
    window.clock().advance(1.0 / 30.0);
    host.frame();
  }
  host.destroy();
  skid::platform::clearQuit();
}
BENCHMARK(BM_SceneFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
