// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/saver_host.h"

#include <future>

#include "render/background_loader.h"
#include "render/screen_grab.h"
#include "render/gl_state.h"
#include "render/start_preparation.h"
#include "host/monitor_placement.h"
#include "core/process_state.h"
#include "platform/seam/clock.h"
#include "platform/seam/memory.h"
#include "settings/settings_store.h"

namespace skid {
namespace {
constexpr std::chrono::milliseconds kStartInputInterval{20};

std::int32_t kindAfterGrab(const Settings& record, GrabResult grab) {
  GroundFacts facts = groundFactsOf(record);
  facts.grab = grab;
  return kindAfterScreen(facts);
}
}  // namespace

SaverHost::SaverHost(platform::SaverWindowSystem& windows) : windows_(windows), clock_(windows.timeSource()) {}

SaverHost::~SaverHost() { destroy(); }

StartResult SaverHost::create(const Options& options) {
  Settings& record = settings_;
  loadSettings(record, spansAllMonitors_);
  if (options.adjustSettings) options.adjustSettings(record, spansAllMonitors_);
  drawOver_ = options.drawOver;
  showFrameRate_ = options.showFrameRate;
  textScale_ = options.textScale;

  const bool windowed = windows_.windowed();
  const platform::Area placement = windowed ? windows_.saverClientRect() : placeOnPrimaryMonitor(windows_);
  // Without a seed the time in whole seconds since 1970 seeds the generator,
  // before the preparation's draws begin.
  processState().random.seed(options.seed ? *options.seed : static_cast<std::uint32_t>(platform::secondsSinceEpoch()));
  // Loading the GL driver, the slowest step of the start, begins at once on a
  // thread of its own and goes on while the screen is read.
  std::future<void> glPrepared =
      std::async(std::launch::async | std::launch::deferred, [this] { windows_.prepareGl(); });
  std::optional<ScreenGrab> grab;
  if (record.BGType == GrabCurrentScreen) grab.emplace(windows_.screen());
  // A failed grab falls back for this run only; a screen that could not be read
  // at all is known now, so the ground that replaces it is prepared too.
  if (grab && !grab->screenRead()) {
    grab.reset();
    record.BGType = kindAfterGrab(record, GrabResult::Failed);
  }
  // What needs no GL context is read and decoded on a thread of its own, as is
  // the grab's slow half. A picture to decode outlasts the driver's loading, so
  // its preparation begins at once, beside it. Without one, a preparation begun
  // beside prepareGl slowed the driver's loading by more than it saved, so it
  // begins after it and is still done by the time the ground texture is made.
  std::optional<StartPreparation> preparation;
  if (record.BGType != GrabCurrentScreen) preparation.emplace(record);
  windows_.inputEndsStart();  // the first look: input from here on counts
  glPrepared.get();
  if (!preparation) preparation.emplace(record);
  if (!windows_.createGlWindow(placement.x, placement.y, placement.width, placement.height))
    return StartResult::NoWindow;
  created_ = true;

  if (grab && !grab->finish()) record.BGType = kindAfterGrab(record, GrabResult::Failed);
  // A picture may take a while to decode: input meanwhile ends the saver before
  // its first frame (the quit it posts cuts the decoding short).
  while (!preparation->ready(kStartInputInterval))
    if (windows_.inputEndsStart()) return StartResult::EndedByInput;
  if (!windowed && spansAllMonitors_) {
    const platform::Area span = spanVirtualScreen(windows_);
    windows_.moveGlWindow(span.x, span.y, span.width, span.height);
  }
  glRect_ = windows_.glClientRect();

  initGlFixedState();
  scene_ = std::make_unique<Scene>();
  if (scene_->start(glRect_.width, glRect_.height, record, preparation->take()) == DataLoad::Unusable) {
    // A caller that must go on (a locked session, which only the prompt drawn
    // over the frames can unlock) gets black frames with that alone.
    scene_->release();
    scene_.reset();
    return StartResult::DataUnusable;
  }
  setViewport(glRect_.width, glRect_.height);
  // The decoded start data is gone, much of it from the helper threads' heaps;
  // given back before the first frame, it never adds to the peak.
  platform::returnFreedMemory();

  renderFrame();
  flushDrawing();
  windows_.swapBuffers();
  clock_.start();
  return StartResult::Running;
}

void SaverHost::frame() {
  const double now = clock_.seconds();
  frameDelta_ = clampFrameDelta(now - lastFrameTime_);
  lastFrameTime_ = now;
  if (showFrameRate_) frameRate_.count(now);
  renderFrame();
  flushDrawing();
  windows_.swapBuffers();
}

void SaverHost::resize() {
  if (!created_) return;
  glRect_ = windows_.glClientRect();
  if (scene_) scene_->setViewportSize(glRect_.width, glRect_.height);
  setViewport(glRect_.width, glRect_.height);
}

void SaverHost::renderFrame() {
  if (scene_) {
    scene_->advance(frameDelta_);
    scene_->draw();
  } else {
    clearFrame();
  }
  if (drawOver_) drawOver_();
  if (showFrameRate_) frameRateOverlay_.draw(frameRate_.line(), glRect_.width, glRect_.height, textScale_);
}

void SaverHost::changeGround(const GroundFacts& facts) {
  if (scene_) loadBackground(settings_, facts);
}

void SaverHost::destroy() {
  if (!created_) return;
  created_ = false;
  if (scene_) {
    scene_->release();
    scene_.reset();
  }
  frameRateOverlay_.release();
  windows_.destroyGlWindow();
}

}  // namespace skid
