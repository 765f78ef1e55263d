// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/video_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "core/writer_mark.h"
#include "platform/media/frame_converter.h"
#include "platform/media/library_log.h"
#include "platform/posix/replacing_file.h"

namespace skid::platform {
namespace {

struct Container {
  const char* extension;
  const char* muxer;
  const char* encoder;
  const char* codecName;
  bool evenSize;  // H.264 in 4:2:0 takes only even widths and heights
};
constexpr Container kContainers[] = {
    {".mp4", "mp4", "libx264", "H.264", true},
    {".webm", "webm", "libvpx-vp9", "VP9", false},
};

const Container* containerFor(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Container& container : kContainers) {
    const std::string_view extension = container.extension;
    if (lower.size() > extension.size() && lower.ends_with(extension)) return &container;
  }
  return nullptr;
}

// Constant quality rather than a bit rate: a calm top view costs little, a
// tumbling orbit what it needs. The steps follow each encoder's own scale.
AVDictionary* encoderOptions(const Container& container, MediaQuality quality, bool largeFrames) {
  AVDictionary* options = nullptr;
  const int step = static_cast<int>(quality);
  if (std::string_view(container.encoder) == "libx264") {
    constexpr const char* kCrf[] = {"28", "23", "18"};
    av_dict_set(&options, "crf", kCrf[step], 0);
    av_dict_set(&options, "preset", "medium", 0);
    if (largeFrames) {
      av_dict_set(&options, "rc-lookahead", "8", 0);
      av_dict_set(&options, "x264-params", "sync-lookahead=0", 0);
    }
  } else {
    if (largeFrames) av_dict_set(&options, "lag-in-frames", "8", 0);
    constexpr const char* kCrf[] = {"40", "32", "24"};
    av_dict_set(&options, "crf", kCrf[step], 0);
    av_dict_set(&options, "b", "0", 0);
    av_dict_set(&options, "deadline", "good", 0);
    av_dict_set(&options, "cpu-used", "4", 0);
    av_dict_set(&options, "row-mt", "1", 0);
  }
  return options;
}

std::string errorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

constexpr int kWriteBufferSize = 1 << 16;

}  // namespace

std::string videoPathProblem(const std::string& path) {
  if (containerFor(path) != nullptr) return {};
  return "a video's name ends in .mp4 (H.264) or .webm (VP9)";
}

struct VideoFile::Encoding {
  explicit Encoding(const std::string& path) : file(path) {}
  ~Encoding() {
    if (format != nullptr && format->pb != nullptr) {
      av_freep(&format->pb->buffer);
      avio_context_free(&format->pb);
    }
    avformat_free_context(format);
    avcodec_free_context(&codec);
    av_frame_free(&frame);
    av_packet_free(&packet);
  }
  // The muxer writes through these, so that the bytes land in the replacing file
  // and a failed write keeps the system's reason.
  static int write(void* opaque, std::uint8_t* bytes, int size);
  static std::int64_t seek(void* opaque, std::int64_t offset, int whence);
  int ioFailed() {
    const int error = errno != 0 ? errno : EIO;
    ioFailure = std::strerror(error);
    return AVERROR(error);
  }

  ReplacingFile file;
  std::string ioFailure;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::unique_ptr<FrameConverter> converter;
  std::int64_t nextFrame = 0;
};

int VideoFile::Encoding::write(void* opaque, std::uint8_t* bytes, int size) {
  auto* encoding = static_cast<Encoding*>(opaque);
  errno = 0;
  std::FILE* stream = encoding->file.stream();
  if (std::fwrite(bytes, 1, static_cast<std::size_t>(size), stream) != static_cast<std::size_t>(size) ||
      std::ferror(stream) != 0)
    return encoding->ioFailed();
  return size;
}

std::int64_t VideoFile::Encoding::seek(void* opaque, std::int64_t offset, int whence) {
  auto* encoding = static_cast<Encoding*>(opaque);
  std::FILE* stream = encoding->file.stream();
  errno = 0;
  if (whence == AVSEEK_SIZE) {
    struct stat status {};
    if (std::fflush(stream) != 0 || ::fstat(::fileno(stream), &status) != 0) return encoding->ioFailed();
    return status.st_size;
  }
  if (::fseeko(stream, offset, whence & ~AVSEEK_FORCE) != 0) return encoding->ioFailed();
  return ::ftello(stream);
}

VideoFile::VideoFile(std::unique_ptr<Encoding> encoding) : encoding_(std::move(encoding)) {}
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::open(const VideoRequest& request, std::string& failure) {
  const Container* container = containerFor(request.path);
  if (container == nullptr) {
    failure = videoPathProblem(request.path);
    return nullptr;
  }
  const AVCodec* encoder = avcodec_find_encoder_by_name(container->encoder);
  if (encoder == nullptr) {
    failure = std::string("this FFmpeg has no ") + container->codecName + " encoder (" + container->encoder + ")";
    return nullptr;
  }
  if (!(request.frameTime > 0.0)) {
    failure = "a video needs a frame time above 0";
    return nullptr;
  }
  const FrameShape frame{request.width, request.height};
  FrameShape used = frame;
  if (container->evenSize) used = {frame.width & ~1, frame.height & ~1};
  if (used.width < 2 || used.height < 2) {
    failure = "a video needs frames of at least 2 x 2 pixels";
    return nullptr;
  }
  // A frame rate the container can state: far below a second per frame counts.
  const AVRational rate = av_d2q(1.0 / request.frameTime, 100000);
  if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 100000.0) {
    failure = "a video's frame time is at least 1/100000 s";
    return nullptr;
  }
  // The encoders' chatter would bury the renderer's own lines; their errors go
  // into our messages.
  quietLibraryLog();
  static_cast<void>(takeLibraryError());

  auto encoding = std::make_unique<Encoding>(request.path);
  Encoding& e = *encoding;
  int error = avformat_alloc_output_context2(&e.format, nullptr, container->muxer, nullptr);
  e.codec = avcodec_alloc_context3(encoder);
  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  if (error < 0 || !e.codec || !e.frame || !e.packet) {
    failure = "out of memory";
    return nullptr;
  }
  e.codec->width = used.width;
  e.codec->height = used.height;
  e.codec->time_base = av_inv_q(rate);
  e.codec->framerate = rate;
  e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  e.codec->color_range = AVCOL_RANGE_MPEG;
  e.codec->color_primaries = AVCOL_PRI_BT709;
  e.codec->color_trc = AVCOL_TRC_BT709;
  e.codec->colorspace = AVCOL_SPC_BT709;
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const bool largeFrames = std::int64_t{used.width} * used.height > kLargeVideoFramePixels;
  if (largeFrames) e.codec->thread_count = 2;
  AVDictionary* options = encoderOptions(*container, request.quality, largeFrames);
  error = avcodec_open2(e.codec, encoder, &options);
  av_dict_free(&options);
  if (error < 0) {
    failure =
        withLibraryError(std::string("cannot start the ") + container->codecName + " encoder: " + errorText(error));
    return nullptr;
  }
  e.stream = avformat_new_stream(e.format, nullptr);
  if (e.stream == nullptr || avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0) {
    failure = "out of memory";
    return nullptr;
  }
  e.stream->time_base = e.codec->time_base;
  e.stream->avg_frame_rate = rate;

  e.frame->format = AV_PIX_FMT_YUV420P;
  e.frame->width = used.width;
  e.frame->height = used.height;
  e.converter = std::make_unique<FrameConverter>(frame, used, used, AV_PIX_FMT_YUV420P);
  if (av_frame_get_buffer(e.frame, 0) < 0 || !e.converter->valid()) {
    failure = "out of memory";
    return nullptr;
  }

  if (!e.file.open()) {
    failure = e.file.failure();
    return nullptr;
  }
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kWriteBufferSize));
  e.format->pb = buffer
                     ? avio_alloc_context(buffer, kWriteBufferSize, 1, &e, nullptr, &Encoding::write, &Encoding::seek)
                     : nullptr;
  if (e.format->pb == nullptr) {
    av_free(buffer);
    failure = "out of memory";
    return nullptr;
  }
  e.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // Says who made the file, so that a later run may replace it without asking.
  av_dict_set(&e.format->metadata, "comment", std::string(kWriterMark).c_str(), 0);
  error = avformat_write_header(e.format, nullptr);
  if (error < 0) {
    failure = e.ioFailure.empty() ? withLibraryError(errorText(error)) : e.ioFailure;
    return nullptr;
  }
  return std::unique_ptr<VideoFile>(new VideoFile(std::move(encoding)));
}

bool VideoFile::add(const std::uint8_t* rgbaBottomUp) {
  if (!failure_.empty()) return false;
  Encoding& e = *encoding_;
  int error = av_frame_make_writable(e.frame);
  if (error < 0) return fail(error);
  e.converter->convert(rgbaBottomUp, e.frame->data, e.frame->linesize);
  e.frame->pts = e.nextFrame++;
  error = avcodec_send_frame(e.codec, e.frame);
  return error < 0 ? fail(error) : drain();
}

bool VideoFile::drain() {
  Encoding& e = *encoding_;
  for (;;) {
    int error = avcodec_receive_packet(e.codec, e.packet);
    if (error == AVERROR(EAGAIN) || error == AVERROR_EOF) return true;
    if (error < 0) return fail(error);
    av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
    e.packet->stream_index = e.stream->index;
    error = av_interleaved_write_frame(e.format, e.packet);
    if (error < 0) return fail(error);
  }
}

bool VideoFile::finish() {
  if (!failure_.empty()) return false;
  Encoding& e = *encoding_;
  int error = avcodec_send_frame(e.codec, nullptr);
  if (error < 0) return fail(error);
  if (!drain()) return false;
  error = av_write_trailer(e.format);
  if (error < 0) return fail(error);
  avio_flush(e.format->pb);
  if (e.format->pb->error < 0) return fail(e.format->pb->error);
  if (!e.file.commit()) {
    failure_ = e.file.failure();
    return false;
  }
  return true;
}

bool VideoFile::fail(int error) {
  failure_ = encoding_->ioFailure.empty() ? withLibraryError(errorText(error)) : encoding_->ioFailure;
  return false;
}

bool isOurVideo(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  quietLibraryLog();  // a file that is no video is an answer here, not an error
  // Only the file itself, whatever its name looks like to FFmpeg's protocols.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* format = nullptr;
  const bool opened = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options) == 0;
  av_dict_free(&options);
  if (!opened) return false;
  const AVDictionaryEntry* comment = av_dict_get(format->metadata, "comment", nullptr, 0);
  const bool ours = comment != nullptr && comment->value == kWriterMark;
  avformat_close_input(&format);
  return ours;
}

}  // namespace skid::platform
