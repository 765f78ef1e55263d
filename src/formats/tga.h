// TGA images inside packs: decoded in place from the pack reader's stream
// (true colour, uncompressed or run-length encoded, 24 or 32 bits), then turned
// into an OpenGL texture whose alpha channel the pack entry chooses.
#pragma once
#include <cstdint>
#include <istream>

#include "formats/alpha_modes.h"
#include "render/texture.h"

namespace skid {

// Reads one TGA from the stream as positioned, never more than entrySize bytes.
// On success fills pixels (rows in file order, R, G, B[, A]), bitsPerPixel,
// width, height and format. On failure shows the reason in a message box and
// leaves the texture without pixels. Needs no OpenGL context.
bool decodeTga(Texture& texture, std::istream* stream, std::uint64_t entrySize);

// Creates the texture from the decoded pixels and frees them. A 32-bit image
// keeps its own alpha; otherwise alphaMode decides as for a resource bitmap
// (bitmapAlpha, the key being the first pixel in file order).
// Needs the OpenGL context current.
bool uploadTexture(Texture& texture, std::int32_t alphaMode);

}  // namespace skid
