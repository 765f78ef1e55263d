#include "render/car_type.h"

#include "formats/car_catalogue.h"
#include "formats/pack_reader.h"
#include "render/pack_texture.h"
#include "formats/model_check.h"
#include "formats/ms3d_model.h"
#include "platform/messages.h"

namespace skid {
namespace {

// The pack broke in a way no decoder reported; the saver must not end without
// telling the user why.
bool refuse() {
  platform::showErrorAndQuit("Unable to load data!");
  return false;
}

bool readCarModel(CarPackReader& reader, Ms3dModel& model) {
  if (!reader.seekToEntry(0)) return refuse();
  if (!loadMs3d(model, reader.stream(), reader.entries()[0].size)) {
    platform::showErrorAndQuit(kInvalidMs3dMessage);
    return false;
  }
  if (const std::string_view fault = findCarModelFault(model); !fault.empty()) {
    platform::showErrorAndQuit(fault);
    return false;
  }
  return true;
}

}  // namespace

bool loadCarType(CatalogueEntry& entry, const std::string& dataFolder, float carScale) {
  if (entry.loaded) return true;
  CarPackReader reader;
  if (!reader.open(dataFolder + entry.fileName)) return refuse();
  // A failed fill leaves the part-filled type with the entry, released with it.
  entry.carType = std::make_shared<CarType>();
  if (!fillCarType(*entry.carType, reader, carScale)) return false;
  entry.loaded = true;
  return true;
}

bool fillCarType(CarType& carType, CarPackReader& reader, float carScale) {
  Ms3dModel model;
  if (!readCarModel(reader, model)) return false;
  const CarPackHeader& header = reader.header();
  // Single precision throughout, as the factor has always been computed.
  const float factor = static_cast<float>(header.scalePercent) * 0.01f * carScale;
  scaleModel(model, factor);
  prepareJoints(model);

  // Every car of the type takes one of these textures as its paint job.
  const std::int32_t textureCount = reader.entryCount() - 1;
  if (textureCount <= 0) return refuse();
  carType.textures.clear();
  carType.textures.resize(static_cast<std::size_t>(textureCount));
  for (std::int32_t t = 0; t < textureCount; ++t)
    if (!loadPackTexture(reader, t + 1, carType.textures[static_cast<std::size_t>(t)])) return refuse();

  carType.model = buildCarModel(model);
  if (!carType.model) return refuse();
  carType.skeleton = buildCarSkeleton(model);
  carType.flags = header.flags;
  carType.maxThrottle = header.maxThrottle;
  carType.mass = header.mass;
  carType.maxSteer = header.maxSteer;
  carType.steerRate = header.steerRate;
  return true;
}

}  // namespace skid
