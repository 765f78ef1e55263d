// Picture files and resource bitmaps made into OpenGL textures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace skid {

struct Texture;

// A picture held in memory (a package's picture-file entry) as a texture of the
// picture's own size, alpha made by alphaMode. False when the bytes are no picture.
bool loadPictureTexture(Texture& texture, const std::uint8_t* bytes, std::size_t count, std::int32_t alphaMode);

// One of the program's own bitmaps (109 the product picture, 110 the car shadow)
// as a mip-mapped texture; 0 when it cannot be had.
std::uint32_t loadBitmapTexture(int resourceId, std::int32_t alphaMode);

}  // namespace skid
