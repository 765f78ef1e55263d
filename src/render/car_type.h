// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A loaded car pack as the renderer holds it: the simulation's description (the
// skeleton and the driving parameters of the pack header) plus the paint jobs and
// the display lists the cars are drawn with. Loading comes in two halves: the
// decode needs no GL and may run on any thread; the upload needs the context.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/ms3d_model.h"
#include "formats/pack_reader.h"
#include "render/car_model.h"
#include "render/data_load.h"
#include "render/held_messages.h"
#include "render/texture.h"
#include "render/texture_pixels.h"
#include "sim/car_blueprint.h"

namespace skid {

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

// The renderer's slot for the car type of one catalogue entry, filled on first
// use. The catalogue itself stays a listing of files that the dialog and the
// tools read without any GL; the types and their GL objects live here.
struct LoadedCarType {
  std::unique_ptr<CarType> type;  // after a failed upload, the part-filled type
  bool loaded = false;
};

// A car pack read and decoded, everything but what needs the GL. Where the
// decoding stopped, failure holds what the user is to be told.
struct DecodedCarType {
  bool packOpened = false;
  Ms3dModel model;  // scaled by the pack's percent times the car scale, joints prepared
  std::unique_ptr<CarSkeleton> skeleton;
  CarPackHeader header{};
  std::int32_t textureCount = 0;        // the paint jobs the pack holds
  std::vector<TexturePixels> textures;  // those decoded, in order
  bool complete = false;
  HeldMessages failure;
};

// Reads the pack at path, the model scaled by the pack's percent times carScale,
// one paint job per entry after the model. False at the first failure.
bool decodeCarType(const std::string& path, float carScale, DecodedCarType& decoded);
// Makes the slot's car type from a decoded pack: the paint jobs decoded are
// uploaded, then a failed decode shows its messages just where loading in one go
// would have, and the part-filled type stays in the slot. False when the saver
// cannot run on the pack: its error has been shown. Needs the GL context current.
[[nodiscard]] bool uploadCarType(DecodedCarType& decoded, LoadedCarType& slot);
// Both halves in one go, once per slot.
[[nodiscard]] bool loadCarType(const std::string& path, float carScale, LoadedCarType& slot);

// The sky pack read and decoded: its model as stored and the pixels of one
// texture per material, as far as they decoded.
struct DecodedSkyPackage {
  bool modelRead = false;
  Ms3dModel model;
  std::int32_t textureCount = 0;
  std::vector<TexturePixels> textures;
  bool complete = false;
  HeldMessages failure;
};

// No message for a package that is missing or does not open; one that holds no
// MS3D model holds that message as an error the saver cannot run on.
bool decodeSkyPackage(const std::string& path, DecodedSkyPackage& decoded);
// The textures of a decoded package, indexed by material, then its messages.
// Textures already made stay with the caller, also when the decode failed. Left
// out when the package is missing or a texture failed: the saver runs without
// a sky; unusable after the error of a package that holds no model.
DataLoad uploadSkyTextures(DecodedSkyPackage& decoded, std::vector<Texture>& textures);
// The sky pack in one go: its model (unscaled) and its textures. Left out
// without a model to fill.
DataLoad loadSkyPackage(const std::string& path, Ms3dModel* model, std::vector<Texture>& textures);

}  // namespace skid
