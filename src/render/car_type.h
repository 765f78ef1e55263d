// A loaded car pack as the renderer holds it: the simulation's description (the
// skeleton and the driving parameters of the pack header) plus the paint jobs and
// the display lists the cars are drawn with.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/car_model.h"
#include "render/texture.h"
#include "sim/car_blueprint.h"

namespace skid {

class CarPackReader;
struct CatalogueEntry;
struct Ms3dModel;

struct CarType : CarBlueprint {
  std::vector<Texture> textures;  // the paint jobs; a non-texture entry stays empty
  std::unique_ptr<CarModel> model;

  std::int32_t textureCount() const { return static_cast<std::int32_t>(textures.size()); }
  // The texture of a paint job; none for a job the type does not have.
  std::uint32_t paintTexture(std::int32_t paintJob) const {
    if (paintJob < 0 || paintJob >= textureCount()) return 0;
    return textures[static_cast<std::size_t>(paintJob)].glName;
  }
};

// Loads the entry's car type from dataFolder + its file name, once. Every failure
// shows its message and requests a quit; a part-filled type stays with the entry.
bool loadCarType(CatalogueEntry& entry, const std::string& dataFolder, float carScale);
// The model scaled by the pack's percent times carScale, one texture per entry
// after the model, and the driving parameters of the header.
bool fillCarType(CarType& carType, CarPackReader& reader, float carScale);
// The sky pack: its model (unscaled) and its textures, indexed by material. No
// message for a package that is missing or does not open; one that holds no
// MS3D model shows it and requests a quit. Textures already made stay with the
// caller.
bool loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures);

}  // namespace skid
