// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/animation_file.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>

#include "platform/media/library_log.h"
#include "platform/posix/replacing_file.h"

namespace skid::platform {
namespace {

// Lossy: the scene's gradients and the desktop picture would make a lossless
// animation many times larger for no visible gain.
constexpr float kQuality[] = {50.0f, 70.0f, 85.0f};

// Frees the encoder's picture however the frame ends.
struct Picture {
  Picture() { WebPPictureInit(&picture); }
  ~Picture() { WebPPictureFree(&picture); }
  WebPPicture picture;
};

}  // namespace

AnimationFile::AnimationFile(const AnimationRequest& request)
    : request_(request),
      converter_(request.frame, request.frame, request.size, AV_PIX_FMT_RGB24),
      file_(request.path) {}

AnimationFile::~AnimationFile() { WebPAnimEncoderDelete(encoder_); }

std::unique_ptr<AnimationFile> AnimationFile::open(const AnimationRequest& request, std::string& failure) {
  if (request.size.width > WEBP_MAX_DIMENSION || request.size.height > WEBP_MAX_DIMENSION) {
    failure = "an animation is at most " + std::to_string(WEBP_MAX_DIMENSION) + " pixels wide and high";
    return nullptr;
  }
  if (!(request.frameSeconds > 0.0)) {
    failure = "an animation needs a frame time above 0";
    return nullptr;
  }
  quietLibraryLog();  // the scaler's, which shrinks the frames
  std::unique_ptr<AnimationFile> file(new AnimationFile(request));
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) {
    failure = "this libwebp is not the one the renderer was built with";
    return nullptr;
  }
  options.anim_params.loop_count = 0;  // for ever
  file->encoder_ = WebPAnimEncoderNew(request.size.width, request.size.height, &options);
  if (file->encoder_ == nullptr || !file->converter_.valid()) {
    failure = "out of memory";
    return nullptr;
  }
  file->rgb_.resize(static_cast<std::size_t>(request.size.width) * request.size.height * 3);
  if (!file->file_.open()) {
    failure = file->file_.failure();
    return nullptr;
  }
  return file;
}

int AnimationFile::startMilliseconds(int frame) const {
  return static_cast<int>(std::lround(frame * request_.frameSeconds * 1000.0));
}

bool AnimationFile::add(const std::uint8_t* rgbaBottomUp) {
  if (!failure_.empty()) return false;
  std::uint8_t* const planes[] = {rgb_.data(), nullptr, nullptr, nullptr};
  const int strides[] = {request_.size.width * 3, 0, 0, 0};
  converter_.convert(rgbaBottomUp, planes, strides);
  WebPConfig config;
  Picture frame;
  if (!WebPConfigInit(&config)) {
    failure_ = "this libwebp is not the one the renderer was built with";
    return false;
  }
  config.quality = kQuality[static_cast<int>(request_.quality)];
  config.method = 4;
  frame.picture.use_argb = 1;
  frame.picture.width = request_.size.width;
  frame.picture.height = request_.size.height;
  if (!WebPPictureImportRGB(&frame.picture, rgb_.data(), strides[0]) ||
      !WebPAnimEncoderAdd(encoder_, &frame.picture, startMilliseconds(frames_), &config)) {
    failure_ = std::string("the WebP encoder failed: ") + WebPAnimEncoderGetError(encoder_);
    return false;
  }
  ++frames_;
  return true;
}

bool AnimationFile::finish() {
  if (!failure_.empty()) return false;
  WebPData data;
  WebPDataInit(&data);
  if (frames_ == 0) {
    failure_ = "no frame went into the animation";
    return false;
  }
  if (!WebPAnimEncoderAdd(encoder_, nullptr, startMilliseconds(frames_), nullptr) ||
      !WebPAnimEncoderAssemble(encoder_, &data)) {
    failure_ = std::string("the WebP encoder failed: ") + WebPAnimEncoderGetError(encoder_);
    WebPDataClear(&data);
    return false;
  }
  std::fwrite(data.bytes, 1, data.size, file_.stream());
  WebPDataClear(&data);
  // A short write leaves the stream's error set, which commit() reports.
  if (!file_.commit()) {
    failure_ = file_.failure();
    return false;
  }
  return true;
}

}  // namespace skid::platform
