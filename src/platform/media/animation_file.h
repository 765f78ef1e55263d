// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An animated WebP that loops forever, for web pages: every frame given to it,
// scaled to the size asked for, through libwebp's animation encoder. The file
// appears whole under its name or not at all (see ReplacingFile).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/frame_converter.h"
#include "platform/media/media_quality.h"
#include "platform/posix/replacing_file.h"

struct WebPAnimEncoder;

namespace skid::platform {

struct AnimationRequest {
  std::string path;
  FrameShape frame{0, 0};     // of the rendered frames
  FrameShape size{0, 0};      // of the animation
  double frameSeconds = 0.1;  // how long each frame shows
  MediaQuality quality = MediaQuality::Medium;
};

class AnimationFile {
 public:
  // Null with the reason in failure.
  static std::unique_ptr<AnimationFile> open(const AnimationRequest& request, std::string& failure);
  ~AnimationFile();
  AnimationFile(const AnimationFile&) = delete;
  AnimationFile& operator=(const AnimationFile&) = delete;

  // One frame (RGBA, bottom row first, of the rendered size); false once the
  // encoder has failed, with the reason in failure().
  [[nodiscard]] bool add(const std::uint8_t* rgbaBottomUp);
  // Assembles the animation and writes it; false with the reason in failure().
  [[nodiscard]] bool finish();
  const std::string& failure() const { return failure_; }
  int frames() const { return frames_; }

 private:
  explicit AnimationFile(const AnimationRequest& request);
  // The time the frame with this index starts, in the file's milliseconds; taken
  // from the index each time so that rounding never drifts.
  int startMilliseconds(int frame) const;

  AnimationRequest request_;
  FrameConverter converter_;
  WebPAnimEncoder* encoder_ = nullptr;
  std::vector<std::uint8_t> rgb_;
  // Open from the start: a file that cannot be made ends the run before any
  // frame, and a pipe is opened once, so its reader stays for the bytes.
  ReplacingFile file_;
  int frames_ = 0;
  std::string failure_;
};

// Whether the file at path is an animated WebP this project wrote: its XMP
// packet names this project as the creator tool.
bool isOurAnimation(const std::string& path);

}  // namespace skid::platform
