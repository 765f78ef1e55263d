// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Power-of-two sizes, the only ones OpenGL 1.1 gives a texture.
#pragma once
#include <cstdint>

namespace skid {

inline constexpr std::int64_t kLargestPowerOfTwo = std::int64_t{1} << 62;

// The smallest power of two at least `size`: 1 for sizes under 2, and no more
// than 2^62 however large the size.
constexpr std::int64_t powerOfTwoAtLeast(std::int64_t size) {
  std::int64_t power = 1;
  while (power < size && power < kLargestPowerOfTwo) power *= 2;
  return power;
}

// The largest power of two at most `size`: 1 for sizes under 2.
constexpr std::int64_t powerOfTwoAtMost(std::int64_t size) {
  std::int64_t power = 1;
  while (power <= size / 2) power *= 2;
  return power;
}

}  // namespace skid
