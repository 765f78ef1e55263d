// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A texture's pixels decoded ahead of the GL: made where no context is current
// (the start's preparing thread), uploaded later on the thread that has one.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

struct Texture;

struct TexturePixels {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> rgba;  // R, G, B, A per pixel, rows as the GL takes them

  bool empty() const { return rgba.empty(); }
};

// Makes the texture (linear filtering, no mip-maps, repeating) and frees the
// pixels; empty pixels leave the texture empty. Needs the GL context current.
void uploadTexturePixels(TexturePixels& pixels, Texture& texture);

}  // namespace skid
