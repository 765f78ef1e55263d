// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Writes small seed files for the fuzzers: valid examples of every layout the
// parsers know, so that fuzzing starts from deep inside each format.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ms3d_builder.h"
#include "formats/ms3d_writer.h"
#include "support/pack_builder.h"
#include "support/tga_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace skid::testing;
using skid::encodeMs3d;

void write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes prefixed(std::uint8_t first, const Bytes& rest) {
  Bytes out{first};
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

skid::Ms3dModel jointedModel() {
  skid::Ms3dModel model;
  model.joints.push_back(makeJoint("root", "", {0, 1, 0}));
  model.joints.push_back(makeJoint("wheel", "root", {1, 0, 0}, {0.5f, 0, 0}));
  model.joints[1].rotationKeys = {{0.5f, {1, 0, 0}}};
  model.joints[1].positionKeys = {{0.5f, {0, 1, 0}}};
  model.materials.resize(1);
  addGroup(model, 0);
  addGroup(model, -1);
  addSquare(model, 0, 0, 0, 1, 0);
  addSquare(model, 1, 2, 0, 1, 1);
  model.framesPerSecond = 24;
  model.totalFrames = 1;
  return model;
}

Bytes runLengthTga() { return tgaHeader(kTgaRunLength, 4, 2, 24).u8(0x82).u8(1).u8(2).u8(3).u8(0x04).zeros(15).data(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path root = argv[1];

  const Bytes tga24 = uncompressedTga(2, 2, 24, Bytes(12, 0x40));
  const Bytes tga32 = uncompressedTga(2, 1, 32, {1, 2, 3, 4, 5, 6, 7, 8});
  const Bytes rle = runLengthTga();
  write(root / "tga", "uncompressed24.tga", prefixed(0, tga24));
  write(root / "tga", "uncompressed32.tga", prefixed(0, tga32));
  write(root / "tga", "runlength24.tga", prefixed(0, rle));
  write(root / "tga", "runlength32.tga",
        prefixed(0, tgaHeader(kTgaRunLength, 130, 1, 32).u8(0xff).u32(0x11223344).u8(0x01).u32(5).u32(6).data()));

  const Bytes model = encodeMs3d(jointedModel());
  write(root / "ms3d", "jointed.ms3d", model);
  write(root / "ms3d", "empty.ms3d", encodeMs3d(skid::Ms3dModel{}, 3));

  CarPackLayout car;
  car.entries = {{model, 0, 0}, {tga24, 1, 0}, {rle, 1, 1}, {Bytes{'B', 'M'}, 3, 2}};
  write(root / "pack", "car.car", prefixed(1, buildCarPack(car)));
  write(root / "pack", "sky.mrw", prefixed(1, buildSkyPack({{model, 0, 0}, {tga32, 1, 2}})));
  return 0;
}
