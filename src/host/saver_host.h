// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The spine of the running saver: creation in a fixed order, one frame per paint
// request with a clamped frame clock, and the teardown. Every host (X11, Win32,
// offscreen) drives this one implementation from its own event loop.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/frame_clock.h"
#include "host/frame_rate.h"
#include "render/frame_rate_overlay.h"
#include "render/scene.h"
#include "platform/seam/saver_window.h"
#include "settings/ground_choice.h"
#include "settings/settings.h"

namespace skid {

// How the saver's start ended. Whatever failed has told the user already; the
// caller runs its loop only for Running, and otherwise ends with exitCodeOf.
enum class [[nodiscard]] StartResult{
    Running,       // the first frame is drawn and shown
    EndedByInput,  // input came before the first frame: nothing is shown
    DataUnusable,  // the data cannot make a world: its error was shown
    NoWindow,      // the OpenGL window could not be made ("Sorry dude. ...")
};

// The process's exit code for a start that did not end Running; an unusable
// data folder ends the saver as an ordinary quit does.
constexpr int exitCodeOf(StartResult result) { return result == StartResult::NoWindow ? 1 : 0; }

class SaverHost {
 public:
  struct Options {
    // A fixed seed makes the run reproducible; without it the time seeds it.
    std::optional<std::uint32_t> seed;
    // Changes the loaded settings for this run only (they are never written).
    std::function<void(Settings&, bool& spansAllMonitors)> adjustSettings;
    // Draws over every finished frame before it is shown, below the frame rate.
    std::function<void()> drawOver;
    // Writes the frame rate in the lower-left corner of every frame (--fps), at
    // textScale pixels per dot of its letters.
    bool showFrameRate = false;
    int textScale = 1;
  };

  explicit SaverHost(platform::SaverWindowSystem& windows);
  ~SaverHost();
  SaverHost(const SaverHost&) = delete;
  SaverHost& operator=(const SaverHost&) = delete;

  // The saver window is being created: settings, the screen read, OpenGL window
  // (the read picture squeezed meanwhile), ground texture, placement, seed, GL
  // state, Scene, first frame, clock. A start that does not end Running draws
  // nothing; destroy (or the destructor) still releases what it made.
  StartResult create(const Options& options);
  // One paint request: clock, clamp, advance and draw, swap.
  void frame();
  // The OpenGL window changed size: the same world, drawn at the new size.
  void resize();
  // The saver window is going away: Scene, context and window. Ending the
  // message loop is its caller's business.
  void destroy();
  // Puts the ground the facts choose in place of the one shown, for a run whose
  // caller no longer lets it show what it showed; nothing before the scene runs.
  void changeGround(const GroundFacts& facts);

  Scene* scene() { return scene_.get(); }
  // The settings this run uses: loaded by create, then changed for the run only.
  const Settings& settings() const { return settings_; }
  const platform::Area& glRect() const { return glRect_; }

 private:
  void renderFrame();

  platform::SaverWindowSystem& windows_;
  FrameClock clock_;
  // The scene keeps a pointer to them while it runs.
  Settings settings_;
  bool spansAllMonitors_ = true;
  std::function<void()> drawOver_;
  bool showFrameRate_ = false;
  int textScale_ = 1;
  FrameRate frameRate_;
  FrameRateOverlay frameRateOverlay_;
  platform::Area glRect_;
  double frameDelta_ = 1.0;
  double lastFrameTime_ = 0.0;
  std::unique_ptr<Scene> scene_;
  bool created_ = false;
};

}  // namespace skid
