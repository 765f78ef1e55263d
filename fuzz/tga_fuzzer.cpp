// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any bytes as a TGA entry: the decoder either fills a whole image or fails
// with nothing allocated, and never reads past the entry.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "formats/tga.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks how much of the rest the entry owns, so short entries
  // over a longer stream are tried too.
  if (size == 0) return 0;
  const std::size_t entrySize = data[0] == 0 ? size - 1 : (size - 1) * data[0] / 255;
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  skid::Image image;
  skid::TgaRefusal refusal;
  if (skid::decodeTga(image, &stream, entrySize, refusal)) {
    const std::size_t expected = std::size_t(image.width) * image.height * (image.bitsPerPixel / 8);
    if (image.pixels.size() != expected) std::abort();
  } else if (!image.pixels.empty() || !refusal.message) {
    std::abort();
  }
  const std::streamoff consumed = stream.tellg();
  if (consumed > static_cast<std::streamoff>(entrySize)) std::abort();
  return 0;
}
