// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The record every OpenGL texture lives in: car paint jobs, sky textures, the
// ground picture and the shadow.
#pragma once
#include <cstdint>

namespace skid {

struct Texture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t glName = 0;  // 0 = none

  Texture() = default;
  ~Texture() { release(); }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept { *this = static_cast<Texture&&>(other); }
  Texture& operator=(Texture&& other) noexcept;

  // Deletes the GL texture (needs the context that made it).
  void release();
};

}  // namespace skid
