// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Writes the two kinds of pack file the saver reads: car packs ("*.car", magic
// "CARS") and the sky pack ("b1.mrw", magic "MRWF"). Entry 0 is the MS3D model;
// the entries after it are the textures.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/pack_reader.h"

namespace skid {

// The kind written for entry 0, the model: the saver does not examine it. Texture
// entries are TgaImage or PictureFile.
inline constexpr std::uint32_t kModelEntry = 0;

struct PackItem {
  std::vector<std::uint8_t> bytes;
  std::uint32_t kind = kModelEntry;
  std::uint32_t alphaMode = 0;  // 0 opaque, 1 colour key, 2 alpha from brightness
};

// The header fields of a car pack, as the car type takes them.
struct CarPackInfo {
  std::string name;         // shown in the settings dialog; at most 39 characters
  std::uint32_t flags = 0;  // 4: the body does not lean; 8: it leans less
  std::uint32_t scalePercent = 100;
  std::int32_t maxThrottle = 100;
  std::uint8_t steerRate = 5;
  std::uint8_t maxSteer = 250;  // thousandths of a radian, so at most 0.255
  std::int32_t mass = 1500;
};

// The writer keeps a zero byte after every name, for readers that expect one.
inline constexpr std::size_t kMaxCarNameLength = kCarNameSize - 1;

// Why these items cannot make a car pack (empty when they can): a name that does
// not fit, no model, no texture, or more bytes than the 32-bit offsets reach.
std::string carPackProblem(const CarPackInfo& info, const std::vector<PackItem>& items);
// Why these items cannot make a sky pack (empty when they can).
std::string skyPackProblem(const std::vector<PackItem>& items);

// The whole file: header, entry table, then the entries' bytes in item order.
// Callers check the problem functions first; an unfit pack gives an empty result.
std::vector<std::uint8_t> buildCarPack(const CarPackInfo& info, const std::vector<PackItem>& items);
std::vector<std::uint8_t> buildSkyPack(const std::vector<PackItem>& items);

// Builds the pack and writes it to path; on failure error says why.
bool writeCarPack(const std::string& path, const CarPackInfo& info, const std::vector<PackItem>& items,
                  std::string& error);
bool writeSkyPack(const std::string& path, const std::vector<PackItem>& items, std::string& error);

// Every pack written here says so in bytes the saver does not interpret: the
// reserved ones after a car's mass and those after a sky's magic. A pack found
// at a build's output name is replaced without asking only when it carries them.
inline constexpr std::string_view kPackWriterMark = "skidpack";
inline constexpr std::size_t kCarMarkOffset = 80;
inline constexpr std::size_t kSkyMarkOffset = 4;
// Whether a file starting with these bytes (a pack's header at least) is a
// pack written here.
bool isPackWeWrote(std::string_view start);

// Writes bytes to a file, replacing it; false when the file cannot be written.
bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace skid
