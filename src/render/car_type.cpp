// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/car_type.h"

#include <optional>

#include "formats/model_check.h"
#include "render/pack_texture.h"
#include "platform/seam/messages.h"

namespace skid {
namespace {

// The pack broke in a way no decoder reported; the saver must not end without
// telling the user why.
bool refuse(HeldMessages& failure) {
  failure.addError(UserMessage::UnableToLoadData);
  return false;
}

bool readCarModel(CarPackReader& reader, Ms3dModel& model, HeldMessages& failure) {
  if (!reader.seekToEntry(0)) return refuse(failure);
  if (!loadMs3d(model, reader.stream(), reader.entries()[0].size)) {
    failure.addError(UserMessage::NotValidMs3dFile);
    return false;
  }
  if (const std::optional<UserMessage> fault = findCarModelFault(model)) {
    failure.addError(*fault);
    return false;
  }
  return true;
}

bool fillCarType(CarType& carType, DecodedCarType& decoded) {
  if (decoded.textureCount > 0) {
    carType.textures.clear();
    carType.textures.resize(static_cast<std::size_t>(decoded.textureCount));
    uploadPackTextures(decoded.textures, carType.textures);
  }
  if (!decoded.complete) {
    decoded.failure.show();
    return false;
  }
  carType.model = buildCarModel(decoded.model);
  if (!carType.model) {
    platform::showError(UserMessage::UnableToLoadData);
    return false;
  }
  const CarPackHeader& header = decoded.header;
  carType.skeleton = std::move(decoded.skeleton);
  carType.flags = header.flags;
  carType.maxThrottle = header.maxThrottle;
  carType.mass = header.mass;
  carType.maxSteer = header.maxSteer;
  carType.steerRate = header.steerRate;
  return true;
}

}  // namespace

bool decodeCarType(const std::string& path, float carScale, DecodedCarType& decoded) {
  CarPackReader reader;
  if (!reader.open(path)) return refuse(decoded.failure);
  decoded.packOpened = true;
  if (!readCarModel(reader, decoded.model, decoded.failure)) return false;
  decoded.header = reader.header();
  // Single precision throughout, as the factor has always been computed.
  const float factor = static_cast<float>(decoded.header.scalePercent) * 0.01f * carScale;
  scaleModel(decoded.model, factor);
  prepareJoints(decoded.model);

  // Every car of the type takes one of these textures as its paint job.
  decoded.textureCount = reader.entryCount() - 1;
  if (decoded.textureCount <= 0) return refuse(decoded.failure);
  if (!decodePackTextures(reader, decoded.textures, decoded.failure)) return refuse(decoded.failure);
  decoded.skeleton = buildCarSkeleton(decoded.model);
  decoded.complete = true;
  return true;
}

bool uploadCarType(DecodedCarType& decoded, LoadedCarType& slot) {
  if (!decoded.packOpened) {
    decoded.failure.show();
    return false;
  }
  // A failed fill leaves the part-filled type in the slot, released with it.
  slot.type = std::make_unique<CarType>();
  if (!fillCarType(*slot.type, decoded)) return false;
  slot.loaded = true;
  return true;
}

bool loadCarType(const std::string& path, float carScale, LoadedCarType& slot) {
  if (slot.loaded) return true;
  DecodedCarType decoded;
  decodeCarType(path, carScale, decoded);
  return uploadCarType(decoded, slot);
}

}  // namespace skid
