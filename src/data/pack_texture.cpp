#include "data/pack_texture.h"

#include <vector>

#include "background/picture_texture.h"
#include "data/pack_reader.h"
#include "data/texture.h"
#include "data/tga.h"

namespace skid {

bool loadPackTexture(PackFile& pack, std::int32_t entryIndex, Texture& texture) {
  const PackEntry& entry = pack.entries()[static_cast<std::size_t>(entryIndex)];
  const auto alphaMode = static_cast<std::int32_t>(entry.alphaMode);
  switch (entry.kind) {
    case TgaImage:
      return pack.seekToEntry(entryIndex) && decodeTga(texture, &pack.stream(), entry.size) &&
             uploadTexture(texture, alphaMode);
    case PictureFile: {
      std::vector<std::uint8_t> block;
      return pack.readEntry(entryIndex, block) && loadPictureTexture(texture, block.data(), block.size(), alphaMode);
    }
    default:
      return true;
  }
}

}  // namespace skid
