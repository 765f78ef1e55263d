// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The program's own resources as linked into it: the title, the product picture
// and the car shadow.
#include "check.h"
#include "checks.h"
#include "platform/seam/resources.h"
#include "resource_ids.h"

namespace skid::win32check {

void runResourceChecks() {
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
