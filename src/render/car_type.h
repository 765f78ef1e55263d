// A loaded car pack: the model template, the paint jobs and the driving
// parameters from the pack header.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/texture.h"
#include "render/car_model.h"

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

// Loads the entry's car type from dataFolder + its file name, once. Every failure
// shows its message and requests a quit; a part-filled type stays with the entry.
bool loadCarType(CatalogueEntry& entry, const std::string& dataFolder, float carScale);
// The model scaled by the pack's percent times carScale, one texture per entry
// after the model, and the driving parameters of the header.
bool fillCarType(CarType& carType, CarPackReader& reader, float carScale);
// The sky pack: its model (unscaled) and its textures, indexed by material. No
// message of its own on failure; textures already made stay with the caller.
bool loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures);

}  // namespace skid
