// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/animation_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>

#include "core/writer_mark.h"

#include "platform/media/library_log.h"
#include "platform/posix/replacing_file.h"

namespace skid::platform {
namespace {

// Lossy: the scene's gradients and the desktop picture would make a lossless
// animation many times larger for no visible gain.
constexpr float kQuality[] = {50.0f, 70.0f, 85.0f};

// Where XMP keeps the program that made a file; the mark is ours.
std::string creatorTool() { return "<xmp:CreatorTool>" + std::string(kWriterMark) + "</xmp:CreatorTool>"; }

std::string xmpPacket() {
  return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
         "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">" +
         creatorTool() + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// The assembled animation with the XMP packet that says who made it.
bool withMark(WebPData& data) {
  WebPMux* mux = WebPMuxCreate(&data, 1);
  if (mux == nullptr) return false;
  const std::string packet = xmpPacket();
  const WebPData xmp{reinterpret_cast<const std::uint8_t*>(packet.data()), packet.size()};
  WebPData marked;
  WebPDataInit(&marked);
  const bool ok = WebPMuxSetChunk(mux, "XMP ", &xmp, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &marked) == WEBP_MUX_OK;
  WebPMuxDelete(mux);
  if (!ok) return false;
  WebPDataClear(&data);
  data = marked;
  return true;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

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
      !WebPAnimEncoderAssemble(encoder_, &data) || !withMark(data)) {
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

bool isOurAnimation(const std::string& path) {
  // The XMP chunk goes last: the chunks' headers are read one after the other,
  // never a whole animation that could be gigabytes of someone's file.
  constexpr int kMostChunks = 100000;
  constexpr std::size_t kLargestXmp = 1 << 20;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  std::string bytes(12, '\0');
  bool ours = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::pread(fd, bytes.data(), 12, 0) == 12 &&
      bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0) {
    off_t at = 12;
    // Bounded by the file's size and by a number of chunks no animation of ours has.
    for (int chunk = 0; chunk < kMostChunks && at + 8 <= info.st_size; ++chunk) {
      std::string header(8, '\0');
      if (::pread(fd, header.data(), 8, at) != 8) break;
      const std::size_t length = littleEndian(header, 4);
      if (header.compare(0, 4, "XMP ") == 0) {
        std::string xmp(std::min(length, kLargestXmp), '\0');
        ours = ::pread(fd, xmp.data(), xmp.size(), at + 8) == static_cast<ssize_t>(xmp.size()) &&
               xmp.find(creatorTool()) != std::string::npos;
        break;
      }
      at += 8 + static_cast<off_t>(length) + static_cast<off_t>(length & 1);
    }
  }
  ::close(fd);
  return ours;
}

}  // namespace skid::platform
