// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-promptpicture WIDTH HEIGHT USER OUT.ppm: the lock's prompt after a
// wrong password as the lock's own painter draws it, in the language of the
// locale it runs in, placed where it shows on an output of that size at one
// pixel per unit, over black: what a script compares a screenshot of the lock
// with.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lock/lock_layout.h"
#include "platform/wayland_lock/prompt_painter.h"

namespace {

// The painter's premultiplied pixels over black are their colour channels.
bool writePicture(const char* path, int width, int height, const std::vector<unsigned char>& rgb) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  const bool written = std::fprintf(out, "P6\n%d %d\n255\n", width, height) > 0 &&
                       std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc == 5 ? std::atoi(argv[1]) : 0;
  const int height = argc == 5 ? std::atoi(argv[2]) : 0;
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    std::fputs("Usage: skidplane-promptpicture WIDTH HEIGHT USER OUT.ppm\n", stderr);
    return 2;
  }
  const std::string user = argv[3];
  const skid::PromptPlacement placement = skid::placePrompt({0, 0, width, height}, 1.0);
  skid::platform::PromptPainter painter;
  if (!painter.prepare(user, placement) || !painter.paint({user, 0, skid::PromptStatus::Refused}, placement)) {
    std::fputs("skidplane-promptpicture: the painter drew nothing\n", stderr);
    return 1;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < painter.height() && placement.panel.y + y < height; ++y)
    for (int x = 0; x < painter.width() && placement.panel.x + x < width; ++x) {
      const unsigned char* pixel = painter.pixels() + (static_cast<std::size_t>(y) * painter.width() + x) * 4;
      unsigned char* out = &rgb[(static_cast<std::size_t>(placement.panel.y + y) * width + placement.panel.x + x) * 3];
      out[0] = pixel[2];
      out[1] = pixel[1];
      out[2] = pixel[0];
    }
  if (!writePicture(argv[4], width, height, rgb)) {
    std::fprintf(stderr, "skidplane-promptpicture: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
