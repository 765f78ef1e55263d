// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The program's own bitmaps and texts from the resources linked into it.
#include "platform/seam/resources.h"

#include <windows.h>

namespace skid::platform {

bool loadResourceBitmap(int id, ResourceBitmap& bitmap) {
  HBITMAP loaded = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!loaded) return false;
  BITMAP shape{};
  GetObjectA(loaded, sizeof shape, &shape);
  bool read = shape.bmWidth > 0 && shape.bmHeight > 0;
  std::vector<std::uint8_t> bgrx;
  if (read) {
    // Read back as 32-bit pixels, top row first (a negative height).
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bgrx.resize(static_cast<std::size_t>(shape.bmWidth) * shape.bmHeight * 4);
    HDC screen = GetDC(nullptr);
    read = GetDIBits(screen, loaded, 0, static_cast<UINT>(shape.bmHeight), bgrx.data(), &info, DIB_RGB_COLORS) ==
           shape.bmHeight;
    ReleaseDC(nullptr, screen);
  }
  DeleteObject(loaded);
  if (!read) return false;
  bitmap.width = shape.bmWidth;
  bitmap.height = shape.bmHeight;
  bitmap.rgb.resize(bgrx.size() / 4 * 3);
  for (std::size_t in = 0, out = 0; in < bgrx.size(); in += 4, out += 3) {
    bitmap.rgb[out] = bgrx[in + 2];
    bitmap.rgb[out + 1] = bgrx[in + 1];
    bitmap.rgb[out + 2] = bgrx[in];
  }
  return true;
}

std::string resourceString(int id) {
  char text[256] = "";
  const int length = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace skid::platform
