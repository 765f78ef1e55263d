// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Everything simulated: the camera, the car catalogue, the cars, the skid
// trails and the extents of the ground picture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/car.h"
#include "sim/skid_trail.h"
#include "formats/car_catalogue.h"
#include "sim/camera_director.h"

namespace skid {

struct World {
  CameraDirector camera;
  std::vector<Car> cars;
  std::vector<SkidTrail> trails;
  std::int32_t trailCursor = 0;
  std::int32_t trailFadeCursor = 0;
  std::string dataFolder;  // ends with the path separator
  CarCatalogue catalogue;
  float carScale = 0.25f;
  float groundHalfWidth = 0.0f;
  float groundHalfDepth = 0.0f;
  bool groundReady = false;

  std::int32_t carCount() const { return static_cast<std::int32_t>(cars.size()); }
  std::int32_t trailCount() const { return static_cast<std::int32_t>(trails.size()); }
};

}  // namespace skid
