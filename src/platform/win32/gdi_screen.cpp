#include "platform/win32/gdi_screen.h"

#include <windows.h>

#include <cstring>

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
  HDC memoryDc = CreateCompatibleDC(screenDc);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = memoryDc ? CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (!section) {
    if (memoryDc) DeleteDC(memoryDc);
    ReleaseDC(desktop, screenDc);
    return false;
  }
  HGDIOBJ previous = SelectObject(memoryDc, section);
  SetStretchBltMode(memoryDc, COLORONCOLOR);
  StretchBlt(memoryDc, 0, 0, width, height, screenDc, 0, 0, screenWidth, screenHeight, SRCCOPY);
  GdiFlush();
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::memcpy(pixels.data(), bits, pixels.size());

  SelectObject(memoryDc, previous);
  DeleteObject(section);
  DeleteDC(memoryDc);
  ReleaseDC(desktop, screenDc);
  return true;
}

bool readWallpaperPath(std::string& path) {
  HKEY desktop = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &desktop) != ERROR_SUCCESS) return false;
  const std::optional<std::string> wallpaper = readRegistryText(desktop, "Wallpaper", MAX_PATH - 1);
  RegCloseKey(desktop);
  if (!wallpaper) return false;
  path = *wallpaper;
  return true;
}

}  // namespace skid::platform
