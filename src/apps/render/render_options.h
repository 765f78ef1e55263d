// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The command line of skidplane-render.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/media_quality.h"
#include "settings/run_settings.h"

namespace skid {

struct RenderOptions {
  int frames = 1800;
  double frameTime = 1.0 / 30.0;
  std::optional<std::uint32_t> seed;
  int width = 1280;
  int height = 720;
  std::string outDir = "out/render";
  int every = 60;
  std::string contactSheet;
  std::string cameraTrace;
  std::string carTrace;
  std::string settingsFile;    // read in place of the user's settings, never written
  std::string desktopPicture;  // what the screen showed; empty = the test card

  std::string video;  // every frame, encoded as the extension says; empty = none
  platform::MediaQuality videoQuality = platform::MediaQuality::Medium;  // the animation's too
  std::string animation;                                                 // an animated WebP; empty = none
  int animationEvery = 1;
  int animationWidth = 0;  // 0: the frame size
  int animationHeight = 0;
  struct FrameSpan {
    int first;
    int last;
  };
  std::vector<FrameSpan> animationSpans;  // empty: the whole run
  bool quiet = false;                     // no progress line
  bool overwrite = false;                 // files at the output names may be anyone's

  // Whether this frame goes into the animation.
  bool animates(int frame) const;
  // Whether any frame of the run does.
  bool animatesAny() const;

  RunSettings run;  // for this run only; the stored settings are never written
};

// Parses argv; false after printing what is wrong to errors, or the help or the
// version to standard output; helpShown tells the two apart.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, bool& helpShown);

}  // namespace skid
