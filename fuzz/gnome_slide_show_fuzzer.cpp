// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as one of GNOME's slide shows, and at any moment of it: reading never
// fails, and a show read always names a picture at every moment.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "formats/gnome_slide_show.h"
#include "formats/svg_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first eight bytes, when there are so many, are the moment asked for.
  double elapsed = 0;
  if (size >= sizeof elapsed) {
    std::memcpy(&elapsed, data, sizeof elapsed);
    data += sizeof elapsed;
    size -= sizeof elapsed;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto show = skid::readSlideShow(text)) {
    if (!skid::slideShownAt(*show, elapsed, {1920, 1080})) std::abort();
  }
  skid::looksLikeSvg(data, size);
  return 0;
}
