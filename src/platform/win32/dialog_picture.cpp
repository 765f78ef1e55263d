// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/dialog_picture.h"

#include <algorithm>

#include "core/dpi_scale.h"
#include "platform/win32/dpi_functions.h"

namespace skid::platform {
namespace {

// 24 bits: a bitmap without alpha, which the control shows as given instead of
// keeping a copy of its own.
HBITMAP makeBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// source at width x height, smoothed; none when GDI cannot make it.
HBITMAP scaledCopy(HBITMAP source, const BITMAP& size, int width, int height) {
  HBITMAP target = makeBitmap(width, height);
  HDC from = CreateCompatibleDC(nullptr);
  HDC to = CreateCompatibleDC(nullptr);
  bool drawn = false;
  if (target && from && to) {
    HGDIOBJ oldFrom = SelectObject(from, source);
    HGDIOBJ oldTo = SelectObject(to, target);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    drawn = StretchBlt(to, 0, 0, width, height, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
  }
  if (from) DeleteDC(from);
  if (to) DeleteDC(to);
  if (!drawn && target) {
    DeleteObject(target);
    target = nullptr;
  }
  return target;
}

}  // namespace

DialogPicture::DialogPicture(HWND dialog, int controlId, const DialogUnits& frame)
    : dialog_(dialog),
      control_(GetDlgItem(dialog, controlId)),
      frame_(frame),
      original_(reinterpret_cast<HBITMAP>(SendMessageA(control_, STM_GETIMAGE, IMAGE_BITMAP, 0))) {}

DialogPicture::~DialogPicture() {
  if (!scaled_) return;
  SendMessageA(control_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(original_));
  DeleteObject(scaled_);
}

// The frame in this dialog's pixels, inside the control's sunken edge.
SIZE DialogPicture::room() const {
  RECT frame{frame_.x, frame_.y, frame_.x + frame_.width, frame_.y + frame_.height};
  MapDialogRect(dialog_, &frame);
  RECT outside{};
  RECT inside{};
  GetWindowRect(control_, &outside);
  GetClientRect(control_, &inside);
  return {(frame.right - frame.left) - ((outside.right - outside.left) - inside.right),
          (frame.bottom - frame.top) - ((outside.bottom - outside.top) - inside.bottom)};
}

namespace {

// Across, as Windows measures the dialog units of a font: the mean width of the
// letters, rounded.
int averageLetterWidth(HFONT font) {
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  HGDIOBJ previous = SelectObject(screen, font);
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{};
  const bool measured = GetTextExtentPoint32A(screen, kLetters, sizeof kLetters - 1, &extent);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return measured ? (extent.cx / 26 + 1) / 2 : 0;
}

}  // namespace

// How much the layout has grown against the same font at 96 DPI: a scalable
// font grows about as the density does, a raster one hardly, and hinting
// makes neither exact.
double DialogPicture::layoutGrowth(int dpi) const {
  const double byDensity = dpi / static_cast<double>(kBaseDpi);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog_, WM_GETFONT, 0, 0));
  LOGFONTA described{};
  if (!font || !GetObjectA(font, sizeof described, &described) || described.lfHeight >= 0) return byDensity;
  // The same size in points at 96 DPI, from the font's own height in pixels.
  const int points = MulDiv(-described.lfHeight, 72, dpi);
  described.lfHeight = -MulDiv(points, kBaseDpi, 72);
  described.lfWidth = 0;
  HFONT atBase = CreateFontIndirectA(&described);
  const int before = atBase ? averageLetterWidth(atBase) : 0;
  if (atBase) DeleteObject(atBase);
  RECT unit{0, 0, 4, 0};
  MapDialogRect(dialog_, &unit);
  return unit.right > 0 && before > 0 ? static_cast<double>(unit.right) / before : byDensity;
}

void DialogPicture::fitToDpi() {
  BITMAP size{};
  if (!original_ || !GetObjectA(original_, sizeof size, &size) || size.bmWidth <= 0 || size.bmHeight <= 0) return;
  double growth = layoutGrowth(windowDpi(dialog_));
  // Rounding aside, the frame is the limit.
  if (const SIZE limit = room(); limit.cx > 0 && limit.cy > 0)
    growth =
        std::min({growth, static_cast<double>(limit.cx) / size.bmWidth, static_cast<double>(limit.cy) / size.bmHeight});
  const int width = std::max(1, static_cast<int>(size.bmWidth * growth + 0.5));
  const int height = std::max(1, static_cast<int>(size.bmHeight * growth + 0.5));
  HBITMAP scaled = nullptr;
  if (width != size.bmWidth || height != size.bmHeight) {
    scaled = scaledCopy(original_, size, width, height);
    // Where that fails, the picture stays as it is: smaller than its frame, but whole.
    if (!scaled) return;
  }
  // The control takes the new size of its bitmap as its own.
  SendMessageA(control_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled ? scaled : original_));
  if (scaled_) DeleteObject(scaled_);
  scaled_ = scaled;
}

}  // namespace skid::platform
