// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/memory_bitmap.h"

namespace skid::platform {

MemoryBitmap::MemoryBitmap(HDC compatibleWith, int width, int height) {
  if (width <= 0 || height <= 0) return;
  dc_ = CreateCompatibleDC(compatibleWith);
  if (!dc_) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: the bottom row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  if (!bitmap_) {
    bits_ = nullptr;
    return;
  }
  size_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  previous_ = SelectObject(dc_, bitmap_);
}

MemoryBitmap::~MemoryBitmap() {
  if (previous_) SelectObject(dc_, previous_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
}

std::vector<std::uint8_t> MemoryBitmap::pixels() const {
  if (!bits_) return {};
  GdiFlush();
  const auto* bytes = static_cast<const std::uint8_t*>(bits_);
  return std::vector<std::uint8_t>(bytes, bytes + size_);
}

}  // namespace skid::platform
