#include "platform/offscreen/png_file.h"

#include <png.h>

#include <cstdio>

#include "platform/posix/replacing_file.h"

namespace skid::platform {
namespace {
// The caller says what failed, with the system's reason; libpng need not add its own.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
}  // namespace

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height,
              std::string* failure) {
  if (width <= 0 || height <= 0 ||
      rgbaBottomUp.size() < static_cast<std::size_t>(width) * height * 4)
    return false;
  ReplacingFile file(path);
  const auto failed = [&] {
    if (failure != nullptr) *failure = file.failure().empty() ? "the picture could not be encoded" : file.failure();
    return false;
  };
  if (!file.open()) return failed();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &quietError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return failed();
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // A write that failed has left the stream's error set; finishing says why.
    if (!file.good()) file.finishWriting();
    return failed();
  }
  png_init_io(png, file.stream());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* src = rgbaBottomUp.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      row[x * 3 + 0] = src[x * 4 + 0];
      row[x * 3 + 1] = src[x * 4 + 1];
      row[x * 3 + 2] = src[x * 4 + 2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file.commit() || failed();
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
