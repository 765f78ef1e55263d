// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/offscreen/png_file.h"

#include <png.h>

#include <cstdio>

#include "core/writer_mark.h"
#include "platform/posix/file_start.h"
#include "platform/posix/replacing_file.h"

namespace skid::platform {
namespace {
// The caller says what failed, with the system's reason; libpng need not add its own.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

constexpr char kSoftwareKey[] = "Software";
// The mark is written right after the header, so it lies well inside this.
constexpr std::size_t kMarkedStart = 4096;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}
}  // namespace

struct PngRowWriter::Encoder {
  explicit Encoder(const std::string& path) : file(path) {}
  Encoder(const OutputFolder& folder, const std::string& name) : file(folder, name) {}
  ~Encoder() { png_destroy_write_struct(&png, &info); }
  ReplacingFile file;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> row;
};

PngRowWriter::PngRowWriter(const std::string& path, int width, int height)
    : encoder_(std::make_unique<Encoder>(path)), width_(width), height_(height) {}

PngRowWriter::PngRowWriter(const OutputFolder& folder, const std::string& name, int width, int height)
    : encoder_(std::make_unique<Encoder>(folder, name)), width_(width), height_(height) {}

PngRowWriter::~PngRowWriter() = default;

bool PngRowWriter::fail() {
  if (failure_.empty())
    failure_ = encoder_->file.failure().empty() ? "the picture could not be encoded" : encoder_->file.failure();
  // What is left of a failed write is never finished or renamed into place.
  encoder_ = std::make_unique<Encoder>(std::string());
  return false;
}

bool PngRowWriter::open() {
  Encoder& e = *encoder_;
  if (width_ <= 0 || height_ <= 0 || !e.file.open()) return fail();
  e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &quietError, nullptr);
  e.info = e.png ? png_create_info_struct(e.png) : nullptr;
  if (!e.info) return fail();
  e.row.resize(static_cast<std::size_t>(width_) * 3);
  if (setjmp(png_jmpbuf(e.png))) {
    if (!e.file.good()) e.file.finishWriting();  // a failed write left the stream's error set; this says why
    return fail();
  }
  png_init_io(e.png, e.file.stream());
  png_set_IHDR(e.png, e.info, width_, height_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(e.png, 6);
  // Says who made the file, so that a later run may replace it without asking.
  png_text software{};
  software.compression = PNG_TEXT_COMPRESSION_NONE;
  software.key = const_cast<char*>(kSoftwareKey);
  std::string mark(kWriterMark);
  software.text = mark.data();
  software.text_length = mark.size();
  png_set_text(e.png, e.info, &software, 1);
  png_write_info(e.png, e.info);
  return true;
}

bool PngRowWriter::writeRow(const std::uint8_t* rgba) {
  Encoder& e = *encoder_;
  if (e.png == nullptr || rowsWritten_ >= height_) return fail();
  for (int x = 0; x < width_; ++x) {
    e.row[x * 3 + 0] = rgba[x * 4 + 0];
    e.row[x * 3 + 1] = rgba[x * 4 + 1];
    e.row[x * 3 + 2] = rgba[x * 4 + 2];
  }
  if (setjmp(png_jmpbuf(e.png))) {
    if (!e.file.good()) e.file.finishWriting();
    return fail();
  }
  png_write_row(e.png, e.row.data());
  ++rowsWritten_;
  return true;
}

bool PngRowWriter::finish() {
  Encoder& e = *encoder_;
  if (e.png == nullptr || rowsWritten_ != height_) return fail();
  if (setjmp(png_jmpbuf(e.png))) {
    if (!e.file.good()) e.file.finishWriting();
    return fail();
  }
  png_write_end(e.png, nullptr);
  return e.file.commit() || fail();
}

namespace {

bool writeRows(PngRowWriter& writer, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height,
               std::string* failure) {
  bool written = writer.open();
  for (int y = height - 1; written && y >= 0; --y)
    written = writer.writeRow(rgbaBottomUp.data() + static_cast<std::size_t>(y) * width * 4);
  written = written && writer.finish();
  if (!written && failure != nullptr) *failure = writer.failure();
  return written;
}

bool fits(const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height) {
  return width > 0 && height > 0 && rgbaBottomUp.size() >= static_cast<std::size_t>(width) * height * 4;
}

}  // namespace

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height,
              std::string* failure) {
  if (!fits(rgbaBottomUp, width, height)) return false;
  PngRowWriter writer(path, width, height);
  return writeRows(writer, rgbaBottomUp, width, height, failure);
}

bool writePng(const OutputFolder& folder, const std::string& name, const std::vector<std::uint8_t>& rgbaBottomUp,
              int width, int height, std::string* failure) {
  if (!fits(rgbaBottomUp, width, height)) return false;
  PngRowWriter writer(folder, name, width, height);
  return writeRows(writer, rgbaBottomUp, width, height, failure);
}

bool isOurPng(const std::string& path) {
  std::string bytes;
  if (!readFileStart(path, kMarkedStart, bytes) || bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
    return false;
  const std::string wanted = std::string(kSoftwareKey) + '\0' + std::string(kWriterMark);
  // Bounded by the bytes read: every chunk moves at least twelve bytes on.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = bigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "IDAT" || length > bytes.size() - at - 12) return false;
    if (type == "tEXt" && bytes.compare(at + 8, length, wanted) == 0 && length == wanted.size()) return true;
    at += 12 + length;
  }
  return false;
}

bool readPng(const std::string& path, std::vector<std::uint8_t>& rgbaTopDown, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  rgbaTopDown.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgbaTopDown.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace skid::platform
