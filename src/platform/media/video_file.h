// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A run's frames as one video file: MP4 with H.264 or WebM with VP9, chosen by the
// file's extension, through FFmpeg's libraries. Like every file of ours it appears
// whole under its name or not at all (see ReplacingFile).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/media_quality.h"

namespace skid::platform {

// Above this many pixels a frame costs the encoders so much memory that they
// look ahead only a few frames, on at most two threads: H.264 at 8192 x 8192
// would otherwise hold some 13 GB.
inline constexpr std::int64_t kLargeVideoFramePixels = std::int64_t{2048} * 2048;

struct VideoRequest {
  std::string path;
  int width = 0;  // of the rendered frames
  int height = 0;
  double frameTime = 1.0 / 30.0;  // seconds between frames: 1/30 gives 30 frames per second
  MediaQuality quality = MediaQuality::Medium;
};

class VideoFile {
 public:
  // Null with the reason in failure: an extension that names no format we write,
  // an encoder this FFmpeg lacks, a file that cannot be made.
  static std::unique_ptr<VideoFile> open(const VideoRequest& request, std::string& failure);
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  // Encodes one frame (RGBA, bottom row first, of the requested size). False once
  // anything has failed; failure() says what.
  [[nodiscard]] bool add(const std::uint8_t* rgbaBottomUp);
  // Encodes what the encoder still holds, ends the file and puts it under its name.
  [[nodiscard]] bool finish();
  const std::string& failure() const { return failure_; }

  struct Encoding;

 private:
  explicit VideoFile(std::unique_ptr<Encoding> encoding);
  // Hands every packet the encoder has ready to the file.
  bool drain();
  bool fail(int error);

  std::unique_ptr<Encoding> encoding_;
  std::string failure_;
};

// Why the path names no video format we write (empty when it does): ".mp4" and
// ".webm", in any letter case.
std::string videoPathProblem(const std::string& path);

// Whether the file at path is a video this project wrote: its comment names
// this project.
bool isOurVideo(const std::string& path);

}  // namespace skid::platform
