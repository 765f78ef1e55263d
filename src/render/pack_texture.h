// A texture entry of a pack made into a texture, whatever its image kind.
#pragma once
#include <cstdint>

namespace skid {

class PackFile;
struct Texture;

// TGA and picture-file entries are decoded and uploaded with the entry's alpha
// mode; an entry of any other kind leaves the texture empty and succeeds. False
// when the entry cannot be read or decoded.
bool loadPackTexture(PackFile& pack, std::int32_t entryIndex, Texture& texture);

}  // namespace skid
