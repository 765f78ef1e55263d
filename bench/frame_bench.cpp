// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The cost of whole headless frames (advance, draw, finish) against the floor of
// the same renderer: one full-screen textured quad. Frame costs read best as
// ratios to that floor, by the wall clock or by the whole process's CPU time
// (see gl_timing.h).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "gl_timing.h"
#include "host/saver_host.h"
#include "platform/seam/gl.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_context.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/picture_screen.h"
#include "settings/settings.h"
#include "support/isolated_settings.h"

namespace {

constexpr double kFrameTime = 1.0 / 30.0;

// Runs the saver on the default data with the given settings; the first
// warmUpFrames (cars entering, marks accumulating) are not timed. They are drawn
// into a single scissored pixel: the world moves as in any frame, but the run
// does not spend minutes filling pixels nobody times.
void runSaverFrames(benchmark::State& state, int warmUpFrames, const std::function<void(skid::Settings&)>& adjust) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  skid::testing::IsolatedSettings isolated;
  skid::platform::PictureScreen screen(width, height);
  skid::platform::OffscreenSaverWindow window(width, height, screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options options;
  options.seed = 1;
  options.adjustSettings = [&adjust](skid::Settings& settings, bool&) {
    settings.dataPath = SKID_BINARY_DIR "/data/";
    adjust(settings);
  };
  switch (host.create(options)) {
    case skid::StartResult::Running: break;
    case skid::StartResult::NoWindow: state.SkipWithError("no offscreen context"); return;
    case skid::StartResult::EndedByInput:
    case skid::StartResult::DataUnusable: state.SkipWithError("the saver ended during its start"); return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  for (int i = 0; i < warmUpFrames; ++i) {
    window.clock().advance(kFrameTime);
    host.frame();
  }
  glDisable(GL_SCISSOR_TEST);
  for (auto _ : state) {
    window.clock().advance(kFrameTime);
    host.frame();
  }
  host.destroy();
}

void BM_SceneFrame(benchmark::State& state) {
  runSaverFrames(state, 0, [](skid::Settings&) {});
}
BENCHMARK(BM_SceneFrame)->Args({1280, 720})->Apply(skid::bench::timedAsDrawing);

void BM_DefaultSettingsFrame(benchmark::State& state) {
  runSaverFrames(state, 300, [](skid::Settings&) {});
}
BENCHMARK(BM_DefaultSettingsFrame)->Args({1920, 1080})->Apply(skid::bench::timedAsDrawing);

void BM_BusyFrame(benchmark::State& state) {
  runSaverFrames(state, 1800, [](skid::Settings& settings) {
    settings.NumCars = 100;
    settings.NumSkids = 2000;
    settings.WantSky = true;
  });
}
BENCHMARK(BM_BusyFrame)->Args({1920, 1080})->Apply(skid::bench::timedAsDrawing);

// The floor: clear, one textured quad over the whole frame, finish.
void BM_TexturedQuadFloor(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  skid::platform::OffscreenContext context(width, height);
  if (!context.valid()) {
    state.SkipWithError("no offscreen context");
    return;
  }
  std::vector<std::uint8_t> texels(512 * 512 * 4);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 7);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glEnable(GL_TEXTURE_2D);
  glViewport(0, 0, width, height);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glFinish();
  }
  glDeleteTextures(1, &texture);
}
BENCHMARK(BM_TexturedQuadFloor)->Args({1920, 1080})->Apply(skid::bench::timedAsDrawing);

}  // namespace
