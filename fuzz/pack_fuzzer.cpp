// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any bytes as a pack file, opened by both readers, with every entry read whole
// and decoded in place the way model packages do.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "formats/pack_reader.h"
#include "formats/tga.h"
#include "formats/ms3d_model.h"

namespace {

// One scratch file per fuzzing process, removed when the process ends.
struct ScratchFile {
  std::string path =
      (std::filesystem::temp_directory_path() / ("skid-pack-fuzz-" + std::to_string(std::random_device{}()))).string();
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

const std::string& scratchPath() {
  static const ScratchFile file;
  return file.path;
}

void writeFile(const std::vector<std::uint8_t>& bytes) {
  std::ofstream(scratchPath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class Reader>
void readEverything(Reader& reader) {
  std::vector<std::uint8_t> block;
  for (std::int32_t i = -1; i <= reader.entryCount(); ++i) {
    if (reader.readEntry(i, block) && block.size() != reader.entries()[static_cast<std::size_t>(i)].size) std::abort();
    if (!reader.seekToEntry(i)) continue;
    const std::uint32_t size = reader.entries()[static_cast<std::size_t>(i)].size;
    if (i == 0) {
      skid::Ms3dModel model;
      skid::loadMs3d(model, reader.stream(), size);
    } else if (reader.entries()[static_cast<std::size_t>(i)].kind == skid::TgaImage) {
      skid::Image image;
      skid::TgaRefusal refusal;
      skid::decodeTga(image, &reader.stream(), size, refusal);
    }
  }
}

// The length check is the complement of the file length: make it right, so
// that the fuzzer explores what lies behind it, unless the input opts out.
void withLengthCheck(std::vector<std::uint8_t>& bytes, std::size_t at) {
  if (bytes.size() < at + 4) return;
  const std::uint32_t check = ~static_cast<std::uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(check >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool fixLength = data[0] & 1;
  std::vector<std::uint8_t> bytes(data + 1, data + size);

  if (fixLength) withLengthCheck(bytes, 56);
  writeFile(bytes);
  skid::CarPackReader car;
  if (car.open(scratchPath())) readEverything(car);
  car.close();

  if (fixLength) withLengthCheck(bytes, 16);
  writeFile(bytes);
  skid::SkyPackReader sky;
  if (sky.open(scratchPath())) readEverything(sky);
  sky.close();

  return 0;
}
