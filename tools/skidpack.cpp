// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidpack: lists, checks, extracts and builds the saver's car packs (".car") and
// its sky pack ("b1.mrw"). Checking and previewing load packs into OpenGL as the
// saver does; skidpack-gl does that, so that this program links no OpenGL.
#include <iostream>
#include <string>
#include <string_view>

#include "commands.h"
#include "core/version.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/partial_files.h"
#include "platform/seam/translation.h"
#include "usage_texts.h"

namespace {

std::string help() { return skid::platform::translateHelp(skid::tools::kSkidpackUsage); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << help();
    return 2;
  }
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << help();
    return 0;
  }
  if (command == "--version") {
    std::cout << skid::versionLine("skidpack");
    return 0;
  }
  const skid::tools::Arguments arguments(argv + 2, argv + argc);
  // An interrupted build or extract leaves no partial file behind.
  skid::platform::removePartialFilesOnStopSignals();
  if (command == "list") return skid::tools::listPack(arguments);
  if (command == "extract") return skid::tools::extractPack(arguments);
  if (command == "build") return skid::tools::buildPack(arguments);
  if (command == "check" || command == "preview") {
    skid::tools::Arguments forwarded{std::string(command)};
    forwarded.insert(forwarded.end(), arguments.begin(), arguments.end());
    const std::string error = skid::platform::replaceProcessWith("skidpack-gl", forwarded);
    std::cerr << "skidpack: cannot start skidpack-gl: " << error << "\n";
    return 1;
  }
  std::cerr << help();
  return 2;
}
