// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The random generator. Every random choice of the saver draws from the one
// instance in the process state, in a fixed order, so a seed and a frame time
// reproduce a run bit for bit. It keeps the classic contract: a 32-bit state,
// results 0 to 32767.
#pragma once
#include <cstdint>

namespace skid {

class RandomGenerator {
 public:
  static constexpr int kMax = 32767;

  void seed(std::uint32_t value) { state_ = value; }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
  }
  // One draw reduced modulo range. An empty range still takes its draw, so the
  // sequence of later choices does not shift, and yields 0.
  int below(int range) {
    const int value = next();
    return range > 0 ? value % range : 0;
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace skid
