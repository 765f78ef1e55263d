// The record every loaded image and OpenGL texture lives in: car paint jobs, sky
// textures, the ground picture and the shadow.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

struct Texture {
  // Decoded image: width x height pixels of 3 (R, G, B) or 4 (R, G, B, A) bytes,
  // rows in the order stored in the file. Empty once uploaded.
  std::vector<std::uint8_t> pixels;
  std::int32_t bitsPerPixel = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t glName = 0;  // 0 = none
  std::int32_t format = 0;   // GL_RGB for 24 bits, GL_RGBA for 32: the layout of pixels

  Texture() = default;
  ~Texture() { release(); }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept { *this = static_cast<Texture&&>(other); }
  Texture& operator=(Texture&& other) noexcept;

  // Frees the pixels and deletes the GL texture (needs the context that made it).
  void release();
};

}  // namespace skid
