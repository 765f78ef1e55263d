// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/pack_texture.h"

#include <vector>

#include "formats/pack_reader.h"
#include "formats/tga.h"
#include "render/held_messages.h"
#include "render/picture_texture.h"
#include "render/texture.h"
#include "render/texture_pixels.h"
#include "render/tga_pixels.h"

namespace skid {
namespace {

bool decodeTgaEntry(PackFile& pack, std::int32_t entryIndex, std::int32_t alphaMode, TexturePixels& pixels,
                    HeldMessages& messages) {
  if (!pack.seekToEntry(entryIndex)) return false;
  Image image;
  TgaRefusal refusal;
  if (!decodeTga(image, &pack.stream(), pack.entries()[static_cast<std::size_t>(entryIndex)].size, refusal)) {
    messages.add(*refusal.message);
    return false;
  }
  return tgaTexturePixels(image, alphaMode, pixels);
}

}  // namespace

bool decodePackTexture(PackFile& pack, std::int32_t entryIndex, TexturePixels& pixels, HeldMessages& messages) {
  const PackEntry& entry = pack.entries()[static_cast<std::size_t>(entryIndex)];
  const auto alphaMode = static_cast<std::int32_t>(entry.alphaMode);
  switch (entry.kind) {
    case TgaImage: return decodeTgaEntry(pack, entryIndex, alphaMode, pixels, messages);
    case PictureFile: {
      std::vector<std::uint8_t> block;
      return pack.readEntry(entryIndex, block) && decodePicturePixels(block.data(), block.size(), alphaMode, pixels);
    }
    default: return true;
  }
}

bool decodePackTextures(PackFile& pack, std::vector<TexturePixels>& textures, HeldMessages& messages) {
  textures.clear();
  for (std::int32_t entry = 1; entry < pack.entryCount(); ++entry) {
    TexturePixels pixels;
    if (!decodePackTexture(pack, entry, pixels, messages)) return false;
    textures.push_back(std::move(pixels));
  }
  return true;
}

void uploadPackTextures(std::vector<TexturePixels>& decoded, std::vector<Texture>& textures) {
  for (std::size_t t = 0; t < decoded.size() && t < textures.size(); ++t) uploadTexturePixels(decoded[t], textures[t]);
}

}  // namespace skid
