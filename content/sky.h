// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The detailed sky: a dome with a sky gradient, clouds, a horizon of distant
// hills and the land below it, each band with its own texture.
#pragma once
#include <vector>

#include "image.h"
#include "formats/ms3d_model.h"

namespace skid::content {

// The saver enlarges the sky 500 times and draws within 3000 units: a radius of
// 5.4 reaches 2700, and with its centre below the ground the dome's lowest point
// lies far under the picture the cars drive on.
inline constexpr float kSkyRadius = 5.4f;
inline constexpr float kSkyCentreY = -0.2f;

struct SkyTexture {
  Image image;
  const char* name;
};

struct SkyContent {
  Ms3dModel model;                   // material i uses texture i
  std::vector<SkyTexture> textures;  // zenith, clouds, horizon, land
};

SkyContent buildSky();

}  // namespace skid::content
