// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/dialog_picture.h"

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

DialogPicture::DialogPicture(HWND dialog, int controlId)
    : dialog_(dialog),
      control_(GetDlgItem(dialog, controlId)),
      original_(reinterpret_cast<HBITMAP>(SendMessageA(control_, STM_GETIMAGE, IMAGE_BITMAP, 0))) {}

DialogPicture::~DialogPicture() {
  if (!scaled_) return;
  SendMessageA(control_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(original_));
  DeleteObject(scaled_);
}

void DialogPicture::fitToDpi() {
  BITMAP size{};
  if (!original_ || !GetObjectA(original_, sizeof size, &size)) return;
  const int dpi = windowDpi(dialog_);
  const int width = scaleToDpi(size.bmWidth, dpi);
  const int height = scaleToDpi(size.bmHeight, dpi);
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
