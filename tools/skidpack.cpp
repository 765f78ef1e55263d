// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidpack: lists, checks, extracts and builds the saver's car packs (".car") and
// its sky pack ("b1.mrw"). Checking and previewing load packs into OpenGL as the
// saver does; skidpack-gl does that, so that this program links no OpenGL.
#include <iostream>
#include <string_view>

#include "commands.h"
#include "core/version.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/partial_files.h"

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  skidpack list FILE                 show a pack's header and entries\n"
    "  skidpack check FILE...             load each pack as the saver does; exit 1 if any is bad\n"
    "  skidpack extract FILE DIR          write a pack's model and pictures into DIR\n"
    "  skidpack build car|sky OUT ...     make a pack (run 'skidpack build' for its options)\n"
    "  skidpack preview OUT.png FILE...   draw every paint job of car packs into a PNG\n"
    "  skidpack --help                    this text\n"
    "  skidpack --version                 the program's name and version\n"
    "extract, build and preview replace a file only when skidpack wrote it, or with --overwrite.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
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
  std::cerr << kUsage;
  return 2;
}
