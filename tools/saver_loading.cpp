// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "saver_loading.h"

#include <utility>

#include "core/process_state.h"
#include "render/car_type.h"
#include "platform/seam/messages.h"

namespace skid::tools {

SaverLoading::SaverLoading(int width, int height)
    : context_(std::make_unique<platform::OffscreenContext>(width, height)) {
  processState().messages.setSink([this](std::string_view text, std::string_view caption) {
    messages_.push_back(std::string(caption) + ": " + std::string(text));
  });
}

SaverLoading::~SaverLoading() {
  processState().messages.setSink({});
  processState().quit.clear();
}

bool SaverLoading::loadCar(const std::string& path, float carScale, LoadedCarType& slot) {
  const bool loaded = loadCarType(path, carScale, slot);
  // A fatal load error asks the saver to quit; here the next pack is checked.
  processState().quit.clear();
  return loaded;
}

SaverLoading::SkyVerdict SaverLoading::loadSky(const std::string& path, Ms3dModel& model,
                                               std::vector<Texture>& textures) {
  const bool loaded = loadSkyPackage(path, &model, textures);
  const bool ends = processState().quit.posted();
  processState().quit.clear();
  if (ends) return SkyVerdict::SaverEnds;
  return loaded ? SkyVerdict::Loaded : SkyVerdict::RunsWithoutSky;
}

std::vector<std::string> SaverLoading::takeMessages() { return std::exchange(messages_, {}); }

}  // namespace skid::tools
