// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// TGA images inside packs: decoded in place from the pack reader's stream (true
// colour, uncompressed or run-length encoded, 24 or 32 bits) into an image in
// memory; the renderer makes the texture from it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <vector>

#include "core/user_message.h"

namespace skid {

enum class PixelLayout : std::uint8_t { Rgb, Rgba };

struct Image {
  // width x height pixels of 3 (R, G, B) or 4 (R, G, B, A) bytes, rows in the
  // order stored in the file.
  std::vector<std::uint8_t> pixels;
  std::int32_t bitsPerPixel = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  PixelLayout layout = PixelLayout::Rgb;

  std::size_t bytesPerPixel() const { return layout == PixelLayout::Rgba ? 4 : 3; }
};

// Why an image was refused: the message the user is shown.
struct TgaRefusal {
  std::optional<UserMessage> message;  // always set when decodeTga fails
};

// Reads one TGA from the stream as positioned, never more than entrySize bytes.
// On failure the image has no pixels and refusal says why; nothing is shown.
bool decodeTga(Image& image, std::istream* stream, std::uint64_t entrySize, TgaRefusal& refusal);

}  // namespace skid
