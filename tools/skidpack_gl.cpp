// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidpack-gl: the commands of skidpack that load packs into an offscreen OpenGL
// context as the saver does. skidpack runs it for "check" and "preview".
#include <algorithm>
#include <iostream>
#include <string_view>

#include "commands.h"
#include "core/version.h"
#include "platform/posix/partial_files.h"
#include "platform/seam/translation.h"
#include "usage_texts.h"

int main(int argc, char** argv) {
  const std::string_view command = argc < 2 ? std::string_view() : argv[1];
  const skid::tools::Arguments arguments(argv + std::min(argc, 2), argv + argc);
  if (command == "check") return skid::tools::checkPacks(arguments);
  if (command == "preview") {
    skid::platform::removePartialFilesOnStopSignals();
    return skid::tools::previewPacks(arguments);
  }
  if (command == "--version") {
    std::cout << skid::versionLine("skidpack-gl");
    return 0;
  }
  // Asked for, the usage is the answer; after a wrong command line, the complaint.
  const bool asked = command == "--help" || command == "-h";
  (asked ? std::cout : std::cerr) << skid::platform::translateHelp(skid::tools::kSkidpackGlUsage);
  return asked ? 0 : 2;
}
