// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/resources.h"

#include "platform/seam/pictures.h"
#include "platform/posix/embedded_bitmaps.h"
#include "resource_ids.h"

namespace skid::platform {

bool loadResourceBitmap(int id, ResourceBitmap& bitmap) {
  for (std::size_t i = 0; i < kEmbeddedBitmapCount; ++i) {
    const EmbeddedBitmap& embedded = kEmbeddedBitmaps[i];
    if (embedded.id != id) continue;
    auto picture = Picture::openMemory(embedded.bytes, embedded.size);
    std::vector<std::uint8_t> bgrx;
    if (!picture || !picture->render(picture->width(), picture->height(), bgrx)) return false;
    bitmap.width = picture->width();
    bitmap.height = picture->height();
    bitmap.rgb.resize(bgrx.size() / 4 * 3);
    // The picture comes bottom row first; the bitmap is kept top row first.
    const std::size_t row = static_cast<std::size_t>(bitmap.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.height); ++y) {
      const std::uint8_t* in = &bgrx[(bitmap.height - 1 - y) * row * 4];
      std::uint8_t* out = &bitmap.rgb[y * row * 3];
      for (std::size_t x = 0; x < row; ++x, in += 4, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
      }
    }
    return true;
  }
  return false;
}

std::string resourceString(int id) { return id == IDS_TITLE ? SKID_TITLE : ""; }

}  // namespace skid::platform
