// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <iostream>

#include "commands.h"
#include "render/car_type.h"
#include "saver_loading.h"

namespace skid::tools {

namespace {

// The car scale of the default car size; checking does not depend on it.
constexpr float kDefaultCarScale = 0.5f;

// What the saver makes of a pack: empty when it loads it, else why not.
std::string saverVerdict(SaverLoading& loading, const std::string& path, PackKind kind, std::string& summary) {
  switch (kind) {
    case PackKind::Car: {
      LoadedCarType car;
      if (!loading.loadCar(path, kDefaultCarScale, car)) return "the saver cannot load this car pack";
      summary = "car pack, " + std::to_string(car.type->textureCount()) + " paint job(s), " +
                std::to_string(car.type->skeleton->jointCount()) + " joints";
      return {};
    }
    case PackKind::Sky: {
      Ms3dModel model;
      std::vector<Texture> textures;
      switch (loading.loadSky(path, model, textures)) {
        case DataLoad::Unusable: return "the saver ends on this sky pack";
        case DataLoad::LeftOut: return "the saver cannot load this sky and runs without it";
        case DataLoad::Loaded: break;
      }
      summary = "sky pack, " + std::to_string(textures.size()) + " texture(s), " +
                std::to_string(model.triangles.size()) + " triangles";
      return {};
    }
    case PackKind::Unknown: break;
  }
  return {};
}

// The verdict on one pack: empty when it is sound and the saver loads it, else
// why not. The saver loads even a pack that is broken anyway, for its messages.
std::string checkOne(SaverLoading& loading, const std::string& path, std::string& summary) {
  const PackKind kind = packKindOf(path);
  const std::string fault = packFault(path, kind);
  const std::string verdict = saverVerdict(loading, path, kind, summary);
  if (fault.empty() || verdict.empty()) return fault + verdict;
  return fault + "; " + verdict;
}

}  // namespace

// "--as NAME FILE" checks FILE and calls it NAME: build checks a new pack under
// its temporary name, and the user knows it by the name they gave.
int checkPacks(Arguments arguments) {
  std::string shownName;
  if (arguments.size() == 3 && arguments[0] == "--as") {
    shownName = arguments[1];
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.empty()) {
    std::cerr << "usage: skidpack check FILE...\n";
    return 2;
  }
  SaverLoading loading;
  if (!loading.ready()) {
    std::cerr << "skidpack: no offscreen OpenGL context (OSMesa)\n";
    return 1;
  }
  int bad = 0;
  for (const std::string& path : arguments) {
    std::string summary;
    const std::string problem = checkOne(loading, path, summary);
    const std::vector<std::string> messages = loading.takeMessages();
    const std::string& name = shownName.empty() ? path : shownName;
    if (problem.empty()) {
      std::cout << name << ": ok (" << summary << ")\n";
      continue;
    }
    ++bad;
    std::cout << name << ": BAD: " << problem << "\n";
    for (const std::string& message : messages) std::cout << "  the saver says \"" << message << "\"\n";
  }
  return bad == 0 ? 0 : 1;
}

}  // namespace skid::tools
