// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-frame-diff: compares rendered PNG frames with reference frames and
// says, frame by frame, whether the difference is one no viewer can see.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/offscreen/png_file.h"
#include "support/frame_difference.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-frame-diff REFERENCE.png FRAME.png [REFERENCE.png FRAME.png ...]\n"
    "Prints one line per pair: how many pixels differ, the largest channel difference\n"
    "and the mean absolute difference. Exits 1 when any pair differs visibly or\n"
    "cannot be read, 2 on a usage error.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  bool allUnseen = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::vector<std::uint8_t> reference, frame;
    int referenceWidth = 0, referenceHeight = 0, width = 0, height = 0;
    if (!skid::platform::readPng(argv[i], reference, referenceWidth, referenceHeight) ||
        !skid::platform::readPng(argv[i + 1], frame, width, height)) {
      std::printf("%s: cannot read both files\n", argv[i + 1]);
      allUnseen = false;
      continue;
    }
    const skid::testing::FrameDifference difference =
        skid::testing::compareFrames(reference, referenceWidth, referenceHeight, frame, width, height);
    std::printf("%s: %s\n", argv[i + 1], skid::testing::describe(difference).c_str());
    allUnseen = allUnseen && skid::testing::isUnseen(difference);
  }
  return allUnseen ? 0 : 1;
}
