// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <iostream>

#include "car_sheet.h"
#include "core/printed_text.h"
#include "commands.h"
#include "render/car_type.h"
#include "formats/pack_reader.h"
#include "output_path.h"
#include "platform/offscreen/png_file.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/replacing_file.h"
#include "saver_loading.h"

namespace skid::tools {

namespace {

constexpr int kCellSize = 200;
constexpr float kDefaultCarScale = 0.5f;

}  // namespace

int previewPacks(Arguments arguments) {
  const bool overwrite = takeOverwriteOption(arguments);
  if (arguments.size() < 2) {
    std::cerr << "usage: skidpack preview OUT.png CAR-PACK... [--overwrite]\n";
    return 2;
  }
  std::vector<NamedFile> packs;
  for (auto pack = arguments.begin() + 1; pack != arguments.end(); ++pack)
    packs.push_back(platform::namedFile("CAR-PACK", *pack));
  // A car pack given first by a slip (the output name forgotten) is no picture
  // of ours, so it stays a car pack.
  for (const std::string& problem :
       {outputProblem(platform::namedFile("OUT.png", arguments[0]), packs),
        platform::unclaimedFileProblem("OUT.png", arguments[0], platform::isOurPng, overwrite)})
    if (!problem.empty()) {
      std::cerr << "skidpack: " << printable(problem) << "\n";
      return 2;
    }
  // The sheet's size comes from the packs' entry counts, before anything loads.
  std::vector<SheetCar> layout;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    CarPackReader reader;
    if (!reader.open(arguments[i])) {
      std::cerr << arguments[i] << ": not a car pack that opens\n";
      return 1;
    }
    layout.push_back({nullptr, nullptr, std::vector<std::uint32_t>(static_cast<std::size_t>(reader.entryCount() - 1))});
  }
  int width = 0, height = 0;
  sheetSize(layout, kCellSize, width, height);

  SaverLoading loading(width, height);
  if (!loading.ready()) {
    std::cerr << "skidpack: no offscreen OpenGL context (OSMesa)\n";
    return 1;
  }
  std::vector<LoadedCarType> cars(layout.size());
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (!loading.loadCar(arguments[i + 1], kDefaultCarScale, cars[i])) {
      std::cerr << arguments[i + 1] << ": the saver cannot load this car pack\n";
      return 1;
    }
    layout[i].model = cars[i].type->model.get();
    layout[i].pose = cars[i].type->skeleton.get();
    layout[i].paints.clear();
    for (const Texture& texture : cars[i].type->textures) layout[i].paints.push_back(texture.glName);
  }
  drawCarSheet(layout, kCellSize);
  platform::removeAbandonedTemporaries(arguments[0], platform::isOurPng);
  std::string failure;
  if (!platform::writePng(arguments[0], loading.context().pixels(), width, height, &failure)) {
    std::cerr << "skidpack: cannot write " << arguments[0] << ": " << failure << "\n";
    return 1;
  }
  std::cout << arguments[0] << ": " << width << " x " << height << "\n";
  return 0;
}

}  // namespace skid::tools
