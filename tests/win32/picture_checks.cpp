// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The OLE picture object as the saver's picture decoder: JPEG, GIF and BMP from a
// file and from memory, drawn upright at any size.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "check.h"
#include "checks.h"
#include "platform/seam/pictures.h"

namespace skid::win32check {
namespace {

std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void checkOpens(const std::string& corpus, const std::string& name, int width, int height) {
  const auto fromFile = platform::Picture::openFile(corpus + name);
  expect(fromFile && fromFile->width() == width && fromFile->height() == height,
         name + " opens from its file at " + std::to_string(width) + "x" + std::to_string(height));
  const std::vector<std::uint8_t> bytes = fileBytes(corpus + name);
  const auto fromMemory = platform::Picture::openMemory(bytes.data(), bytes.size());
  expect(fromMemory && fromMemory->width() == width && fromMemory->height() == height, name + " opens from memory");
  std::vector<std::uint8_t> pixels;
  expect(fromMemory && fromMemory->render(64, 32, pixels) && pixels.size() == 64u * 32u * 4u,
         name + " draws at another size");
}

// A 24-bit BMP drawn at its own size gives its own pixels, bottom row first.
void checkExactBmp(const std::string& corpus) {
  const std::string name = "bmp/g/rgb24.bmp";
  const std::vector<std::uint8_t> file = fileBytes(corpus + name);
  const auto picture = platform::Picture::openFile(corpus + name);
  std::vector<std::uint8_t> pixels;
  if (!picture || file.size() < 54 || !picture->render(picture->width(), picture->height(), pixels)) {
    expect(false, name + " draws at its own size");
    return;
  }
  const std::size_t offset = file[10] | file[11] << 8 | file[12] << 16;
  const std::size_t width = static_cast<std::size_t>(picture->width());
  const std::size_t stride = (width * 3 + 3) / 4 * 4;
  int differing = 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture->height()); ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* in = &file[offset + y * stride + x * 3];
      const std::uint8_t* out = &pixels[(y * width + x) * 4];
      if (in[0] != out[0] || in[1] != out[1] || in[2] != out[2] || out[3] != 0) ++differing;
    }
  }
  expectEqual(differing, 0, name + " drawn at its own size: pixels that differ from the file's");
}

// The same picture as JPEG and as GIF draws alike.
void checkJpegMatchesGif(const std::string& corpus) {
  const auto jpeg = platform::Picture::openFile(corpus + "jpeg_gif/hopper.jpg");
  const auto gif = platform::Picture::openFile(corpus + "jpeg_gif/hopper.gif");
  std::vector<std::uint8_t> a;
  std::vector<std::uint8_t> b;
  if (!jpeg || !gif || !jpeg->render(32, 32, a) || !gif->render(32, 32, b)) {
    expect(false, "hopper.jpg and hopper.gif draw");
    return;
  }
  long difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
  const long mean = difference / static_cast<long>(a.size() / 4 * 3);
  expect(mean < 24, "hopper.jpg and hopper.gif draw alike (mean difference " + std::to_string(mean) + ")");
}

}  // namespace

void runPictureChecks(const std::string& corpus) {
  checkOpens(corpus, "jpeg_gif/hopper.jpg", 128, 128);
  checkOpens(corpus, "jpeg_gif/progressive_test.jpg", 32, 23);
  checkOpens(corpus, "jpeg_gif/hopper.gif", 128, 128);
  checkOpens(corpus, "jpeg_gif/interlaced.gif", 32, 32);
  checkOpens(corpus, "bmp/g/rgb24.bmp", 127, 64);
  checkExactBmp(corpus);
  checkJpegMatchesGif(corpus);

  const std::uint8_t garbage[] = "This is no picture at all, just some text.";
  expect(!platform::Picture::openMemory(garbage, sizeof garbage), "bytes that are no picture are refused");
  expect(!platform::Picture::openFile(corpus + "jpeg_gif/missing.jpg"), "a missing file is refused");
  std::vector<std::uint8_t> pixels;
  const auto picture = platform::Picture::openFile(corpus + "jpeg_gif/hopper.jpg");
  expect(picture && !picture->render(0, 10, pixels), "a size of no pixels is refused");
}

}  // namespace skid::win32check
