// The detailed sky's pack: its model as stored and one texture per material.
#include "render/car_type.h"
#include "formats/pack_reader.h"
#include "render/pack_texture.h"
#include "formats/ms3d_model.h"
#include "platform/messages.h"

namespace skid {

// A missing or unreadable package says nothing: without a sky the saver simply
// runs on. A model that is no MS3D model is as fatal as a broken car's.
bool loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures) {
  if (model == nullptr) return false;
  SkyPackReader reader;
  if (!reader.open(path) || !reader.seekToEntry(0)) return false;
  if (!loadMs3d(*model, reader.stream(), reader.entries()[0].size)) {
    platform::showErrorAndQuit(kInvalidMs3dMessage);
    return false;
  }

  // The textures belong to the caller from here on, also when one fails.
  textures = std::vector<Texture>(static_cast<std::size_t>(reader.entryCount() - 1));
  for (std::int32_t t = 0; t < static_cast<std::int32_t>(textures.size()); ++t)
    if (!reader.seekToEntry(t + 1) || !loadPackTexture(reader, t + 1, textures[static_cast<std::size_t>(t)]))
      return false;
  return true;
}

}  // namespace skid
