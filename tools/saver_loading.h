// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Loads packs the way the saver does, in an OpenGL context of our own without a
// display, and keeps the messages the saver would show.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "render/car_type.h"
#include "render/texture.h"
#include "platform/offscreen/offscreen_context.h"
#include "formats/ms3d_model.h"

namespace skid::tools {

// While it lives, messages are collected instead of shown.
class SaverLoading {
 public:
  explicit SaverLoading(int width = 16, int height = 16);
  ~SaverLoading();
  SaverLoading(const SaverLoading&) = delete;
  SaverLoading& operator=(const SaverLoading&) = delete;

  bool ready() const { return context_->valid(); }
  platform::OffscreenContext& context() { return *context_; }

  // A car pack through loadCarType at the given car scale; the slot keeps the
  // loaded car type.
  [[nodiscard]] bool loadCar(const std::string& path, float carScale, LoadedCarType& slot);
  // The sky pack through loadSkyPackage. A sky left out costs the saver its sky;
  // an unusable one ends the saver.
  DataLoad loadSky(const std::string& path, Ms3dModel& model, std::vector<Texture>& textures);

  // "Caption: text" of every message shown since the last call, then forgets them.
  std::vector<std::string> takeMessages();

 private:
  std::unique_ptr<platform::OffscreenContext> context_;
  std::vector<std::string> messages_;
};

}  // namespace skid::tools
