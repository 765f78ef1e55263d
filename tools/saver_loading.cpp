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

SaverLoading::~SaverLoading() { processState().messages.setSink({}); }

bool SaverLoading::loadCar(const std::string& path, float carScale, LoadedCarType& slot) {
  return loadCarType(path, carScale, slot);
}

DataLoad SaverLoading::loadSky(const std::string& path, Ms3dModel& model, std::vector<Texture>& textures) {
  return loadSkyPackage(path, &model, textures);
}

std::vector<std::string> SaverLoading::takeMessages() { return std::exchange(messages_, {}); }

}  // namespace skid::tools
