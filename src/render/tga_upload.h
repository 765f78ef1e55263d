// A decoded image made into an OpenGL texture.
#pragma once
#include <cstdint>

namespace skid {

struct Image;
struct Texture;

// Creates the texture from the image's pixels and frees them. A 32-bit image
// keeps its own alpha; otherwise alphaMode decides as for a resource bitmap
// (bitmapAlpha, the key being the first pixel in file order). False, with no
// texture made, for an image without pixels. Needs the OpenGL context current.
bool uploadTexture(Texture& texture, Image& image, std::int32_t alphaMode);

}  // namespace skid
