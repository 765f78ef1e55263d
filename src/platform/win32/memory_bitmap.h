// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A 32-bit bitmap in memory, bottom row first, selected into a device context of
// its own, for GDI to draw into and the saver to read back.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace skid::platform {

class MemoryBitmap {
 public:
  // compatibleWith: the device context the memory one is made like; none for the screen.
  MemoryBitmap(HDC compatibleWith, int width, int height);
  ~MemoryBitmap();
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  bool valid() const { return bits_ != nullptr; }
  HDC dc() const { return dc_; }
  // Whatever GDI drew, 4 bytes per pixel B, G, R, x, the bottom row first.
  std::vector<std::uint8_t> pixels() const;

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace skid::platform
