// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The program's own resources as linked into it: the title, the icon at every
// size Windows asks for, the product picture and the car shadow.
#include <windows.h>

#include <string>

#include "check.h"
#include "checks.h"
#include "platform/seam/resources.h"
#include "resource_ids.h"

namespace skid::win32check {

namespace {

// Windows takes the image of the icon group nearest the size it shows; each
// size from 100 % to 300 % and the large views must find its own, not a
// neighbour scaled.
void checkIconSizes() {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC group = FindResourceA(program, MAKEINTRESOURCEA(100), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  HGLOBAL loaded = group ? LoadResource(program, group) : nullptr;
  auto* directory = static_cast<BYTE*>(loaded ? LockResource(loaded) : nullptr);
  expect(directory != nullptr, "icon 100 is there");
  if (!directory) return;
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    HRSRC image = id ? FindResourceA(program, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3)) : nullptr;  // RT_ICON
    HGLOBAL bytes = image ? LoadResource(program, image) : nullptr;
    HICON icon = bytes
                     ? CreateIconFromResourceEx(static_cast<BYTE*>(LockResource(bytes)), SizeofResource(program, image),
                                                TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR)
                     : nullptr;
    ICONINFO info{};
    BITMAP colour{};
    const bool measured = icon && GetIconInfo(icon, &info) && GetObjectA(info.hbmColor, sizeof colour, &colour);
    expectEqual(measured ? colour.bmWidth : 0, size, "the icon's image for " + std::to_string(size) + " px");
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (icon) DestroyIcon(icon);
  }
}

}  // namespace

void runResourceChecks() {
  checkIconSizes();
  expectEqual(platform::resourceString(IDS_TITLE), "3D Skidplane", "string 1 is the saver's title");
  expectEqual(platform::resourceString(4242), "", "a missing string is empty");

  platform::ResourceBitmap product;
  expect(platform::loadResourceBitmap(IDB_PRODUCT, product) && product.width == 270 && product.height == 300,
         "bitmap 109 is the 270x300 product picture");

  platform::ResourceBitmap shadow;
  const bool loaded = platform::loadResourceBitmap(IDB_SHADOW, shadow) && shadow.width == 128 && shadow.height == 128;
  expect(loaded, "bitmap 110 is the 128x128 shadow");
  if (loaded) {
    const std::size_t centre = (64 * 128 + 64) * 3;
    expectEqual(static_cast<int>(shadow.rgb[centre]), 152, "the shadow is grey (152) in the middle");
    expectEqual(static_cast<int>(shadow.rgb[0]), 0, "and black at its corner");
  }
  platform::ResourceBitmap missing;
  expect(!platform::loadResourceBitmap(4242, missing), "a missing bitmap is reported");
}

}  // namespace skid::win32check
