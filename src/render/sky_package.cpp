// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The detailed sky's pack: its model as stored and one texture per material.
#include "render/car_type.h"
#include "render/pack_texture.h"

namespace skid {

// A missing or unreadable package says nothing: without a sky the saver simply
// runs on. A model that is no MS3D model is as fatal as a broken car's.
bool decodeSkyPackage(const std::string& path, DecodedSkyPackage& decoded) {
  SkyPackReader reader;
  if (!reader.open(path) || !reader.seekToEntry(0)) return false;
  if (!loadMs3d(decoded.model, reader.stream(), reader.entries()[0].size)) {
    decoded.failure.addError(UserMessage::NotValidMs3dFile);
    return false;
  }
  decoded.modelRead = true;
  decoded.textureCount = reader.entryCount() - 1;
  decoded.complete = decodePackTextures(reader, decoded.textures, decoded.failure);
  return decoded.complete;
}

DataLoad uploadSkyTextures(DecodedSkyPackage& decoded, std::vector<Texture>& textures) {
  // The textures belong to the caller from here on, also when one failed.
  if (decoded.modelRead) {
    textures = std::vector<Texture>(static_cast<std::size_t>(decoded.textureCount));
    uploadPackTextures(decoded.textures, textures);
  }
  const bool unusable = decoded.failure.holdsError();
  decoded.failure.show();
  if (unusable) return DataLoad::Unusable;
  return decoded.complete ? DataLoad::Loaded : DataLoad::LeftOut;
}

DataLoad loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures) {
  if (model == nullptr) return DataLoad::LeftOut;
  DecodedSkyPackage decoded;
  decodeSkyPackage(path, decoded);
  const DataLoad loaded = uploadSkyTextures(decoded, textures);
  *model = std::move(decoded.model);
  return loaded;
}

}  // namespace skid
