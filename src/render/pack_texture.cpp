#include "render/pack_texture.h"

#include <vector>

#include "render/picture_texture.h"
#include "formats/pack_reader.h"
#include "render/texture.h"
#include "formats/tga.h"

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
