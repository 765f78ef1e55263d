// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/gdi_screen.h"

#include <windows.h>

#include <utility>

#include "platform/win32/frame_dump.h"
#include "platform/win32/memory_bitmap.h"
#include "platform/win32/registry_value.h"

namespace skid::platform {

bool GdiScreen::screenSize(int& width, int& height) {
  RECT desktop{};
  if (!GetWindowRect(GetDesktopWindow(), &desktop)) return false;
  width = desktop.right;
  height = desktop.bottom;
  return true;
}

bool GdiScreen::grab(int width, int height, std::vector<std::uint8_t>& pixels) {
  int screenWidth = 0;
  int screenHeight = 0;
  if (width <= 0 || height <= 0 || !screenSize(screenWidth, screenHeight)) return false;
  HWND desktop = GetDesktopWindow();
  HDC screenDc = GetWindowDC(desktop);
  bool grabbed = false;
  {
    MemoryBitmap target(screenDc, width, height);
    if (target.valid()) {
      SetStretchBltMode(target.dc(), COLORONCOLOR);
      StretchBlt(target.dc(), 0, 0, width, height, screenDc, 0, 0, screenWidth, screenHeight, SRCCOPY);
      pixels = target.pixels();
      // The bitmap holds B, G, R, x; the texture takes R, G, B, A.
      for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        std::swap(pixels[i], pixels[i + 2]);
        pixels[i + 3] = 255;
      }
      dumpGrab(width, height, pixels);
      grabbed = true;
    }
  }
  ReleaseDC(desktop, screenDc);
  return grabbed;
}

WallpaperSetting readWallpaperSetting() {
  HKEY desktop = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &desktop) != ERROR_SUCCESS) return {};
  const std::optional<std::string> wallpaper = readRegistryText(desktop, "Wallpaper", MAX_PATH - 1);
  RegCloseKey(desktop);
  if (!wallpaper) return {};
  return {WallpaperSetting::State::Picture, *wallpaper, "HKEY_CURRENT_USER\\Control Panel\\Desktop Wallpaper"};
}

}  // namespace skid::platform
