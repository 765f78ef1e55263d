// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-kwinshot X Y WIDTH HEIGHT OUT.ppm: an area of KWin's screen through
// its screenshot service, the way the saver takes it, as a PPM picture for the
// scripts to measure. A test must have its answer where the saver would give
// up, so it waits longer than the saver does, and says so when it had to.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/wayland/kwin_screenshot.h"

namespace {
constexpr std::chrono::milliseconds kTimeLimit{20000};
}

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("Usage: skidplane-kwinshot X Y WIDTH HEIGHT OUT.ppm\n", stderr);
    return 2;
  }
  skid::platform::WaylandOutput area;
  area.x = std::atoi(argv[1]);
  area.y = std::atoi(argv[2]);
  area.width = std::atoi(argv[3]);
  area.height = std::atoi(argv[4]);
  const auto start = std::chrono::steady_clock::now();
  std::string whyNot;
  const auto shot = skid::platform::kwinScreenshot(
      area, [] { return false; }, kTimeLimit, &whyNot);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (!shot) {
    std::fprintf(stderr, "skidplane-kwinshot: KWin gave no screenshot after %lld ms: %s\n",
                 static_cast<long long>(took.count()), whyNot.c_str());
    return 1;
  }
  if (took > skid::platform::kKwinScreenshotTimeLimit)
    std::fprintf(stderr, "skidplane-kwinshot: waited %lld ms for KWin's answer, longer than the saver would\n",
                 static_cast<long long>(took.count()));
  std::FILE* out = std::fopen(argv[5], "wb");
  if (out == nullptr) {
    std::fprintf(stderr, "skidplane-kwinshot: cannot write %s\n", argv[5]);
    return 1;
  }
  std::fprintf(out, "P6\n%d %d\n255\n", shot->width, shot->height);
  for (std::size_t i = 0; i + 3 < shot->bytes.size(); i += 4) {
    const unsigned char rgb[3] = {shot->bytes[i + 2], shot->bytes[i + 1], shot->bytes[i]};
    std::fwrite(rgb, 1, 3, out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
