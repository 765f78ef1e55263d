#include "render/pack_texture.h"

#include <vector>

#include "render/picture_texture.h"
#include "formats/pack_reader.h"
#include "render/texture.h"
#include "render/tga_upload.h"
#include "formats/tga.h"
#include "platform/messages.h"

namespace skid {
namespace {

bool loadTgaTexture(PackFile& pack, std::int32_t entryIndex, Texture& texture, std::int32_t alphaMode) {
  if (!pack.seekToEntry(entryIndex)) return false;
  Image image;
  TgaRefusal refusal;
  if (!decodeTga(image, &pack.stream(), pack.entries()[static_cast<std::size_t>(entryIndex)].size, refusal)) {
    platform::messageBox(refusal.text, refusal.caption);
    return false;
  }
  return uploadTexture(texture, image, alphaMode);
}

}  // namespace

bool loadPackTexture(PackFile& pack, std::int32_t entryIndex, Texture& texture) {
  const PackEntry& entry = pack.entries()[static_cast<std::size_t>(entryIndex)];
  const auto alphaMode = static_cast<std::int32_t>(entry.alphaMode);
  switch (entry.kind) {
    case TgaImage:
      return loadTgaTexture(pack, entryIndex, texture, alphaMode);
    case PictureFile: {
      std::vector<std::uint8_t> block;
      return pack.readEntry(entryIndex, block) && loadPictureTexture(texture, block.data(), block.size(), alphaMode);
    }
    default:
      return true;
  }
}

}  // namespace skid
