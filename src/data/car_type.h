// A loaded car pack: the model template, the paint jobs and the driving
// parameters from the pack header.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/texture.h"
#include "scene/car_model.h"

namespace skid {

class CarPackReader;
struct CatalogueEntry;
struct Ms3dModel;

struct CarType {
  std::vector<Texture> textures;  // the paint jobs; a non-texture entry stays empty
  std::unique_ptr<CarModel> model;
  std::uint32_t flags = 0;        // bit 2 (4): no body lean; bit 3 (8): lean 0.15
  std::int32_t maxThrottle = 0;
  std::int32_t mass = 0;
  std::int32_t maxSteer = 0;      // thousandths of a radian
  std::int32_t steerRate = 0;

  std::int32_t textureCount() const { return static_cast<std::int32_t>(textures.size()); }
};

// Loads the entry's car type from dataFolder + its file name, once.
bool loadCarType(CatalogueEntry& entry, const std::string& dataFolder, float carScale);
bool fillCarType(CarType& carType, CarPackReader& reader, float carScale);
// The sky pack: its model (unscaled) and its textures, indexed by material.
bool loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures);

}  // namespace skid
