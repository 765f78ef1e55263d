// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/pack_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace skid {
namespace {

std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::vector<PackItem> modelAndTextures() {
  return {{{'M', 'S', '3', 'D'}, kModelEntry, 0}, {{1, 2, 3}, TgaImage, 1}, {{}, PictureFile, 2}};
}

TEST(PackWriter, CarPackHeaderTableAndEntriesAreLittleEndian) {
  CarPackInfo info;
  info.name = "Saloon";
  info.flags = 8;
  info.scalePercent = 90;
  info.maxThrottle = 110;
  info.steerRate = 6;
  info.maxSteer = 220;
  info.mass = 1400;
  const auto file = buildCarPack(info, modelAndTextures());

  ASSERT_EQ(file.size(), 100u + 3 * 16 + 4 + 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "Saloon");
  EXPECT_EQ(0, std::memcmp(file.data() + 40, "CARS", 4));
  EXPECT_EQ(u32At(file, 48), 8u);
  EXPECT_EQ(u32At(file, 52), 3u);
  EXPECT_EQ(u32At(file, 56), ~std::uint32_t(file.size()));
  EXPECT_EQ(u32At(file, 60), 100u);
  EXPECT_EQ(u32At(file, 64), 90u);
  EXPECT_EQ(u32At(file, 68), 110u);
  EXPECT_EQ(file[72], 6);
  EXPECT_EQ(file[73], 220);
  EXPECT_EQ(u32At(file, 76), 1400u);

  const std::uint32_t expected[3][4] = {{4, 148, 0, 0}, {3, 152, 1, 1}, {0, 155, 3, 2}};
  for (int e = 0; e < 3; ++e)
    for (int f = 0; f < 4; ++f) EXPECT_EQ(u32At(file, 100 + e * 16 + f * 4), expected[e][f]) << e << "," << f;
  EXPECT_EQ(0, std::memcmp(file.data() + 148, "MS3D", 4));
  EXPECT_EQ(file[152 + 2], 3);
}

TEST(PackWriter, SkyPackUsesItsOwnHeaderAndWideRecords) {
  const auto file = buildSkyPack(modelAndTextures());
  ASSERT_EQ(file.size(), 24u + 3 * 28 + 4 + 3);
  EXPECT_EQ(0, std::memcmp(file.data(), "MRWF", 4));
  EXPECT_EQ(u32At(file, 12), 3u);
  EXPECT_EQ(u32At(file, 16), ~std::uint32_t(file.size()));
  EXPECT_EQ(u32At(file, 20), 24u);
  EXPECT_EQ(u32At(file, 24 + 28 + 4), 24u + 84 + 4);  // offset of entry 1
  EXPECT_EQ(u32At(file, 24 + 28 + 12), 1u);           // its alpha mode
}

// Every pack written here says so in bytes the saver leaves alone; the same
// pack without them, or a file that is no pack, is not ours.
TEST(PackWriter, PacksWrittenHereCarryTheirMark) {
  CarPackInfo info;
  info.name = "Saloon";
  const auto car = buildCarPack(info, modelAndTextures());
  const auto sky = buildSkyPack(modelAndTextures());
  const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
  EXPECT_TRUE(isPackWeWrote(text(car)));
  EXPECT_TRUE(isPackWeWrote(text(sky)));
  std::string theirs = text(car);
  std::fill(theirs.begin() + kCarMarkOffset, theirs.begin() + kCarMarkOffset + kPackWriterMark.size(), '\0');
  EXPECT_FALSE(isPackWeWrote(theirs));
  theirs = text(sky);
  theirs.replace(kSkyMarkOffset, kPackWriterMark.size(), kPackWriterMark.size(), '\0');
  EXPECT_FALSE(isPackWeWrote(theirs));
  EXPECT_FALSE(isPackWeWrote(text(car).substr(0, 90)));  // cut short before the mark
  EXPECT_FALSE(isPackWeWrote("skidpack skidpack skidpack"));
}

TEST(PackWriter, RefusesPacksTheSaverCouldNotUse) {
  CarPackInfo info;
  info.name = std::string(39, 'x');
  EXPECT_EQ(carPackProblem(info, modelAndTextures()), "");
  info.name += 'x';
  EXPECT_NE(carPackProblem(info, modelAndTextures()), "");
  EXPECT_TRUE(buildCarPack(info, modelAndTextures()).empty());
  info.name = "";
  EXPECT_NE(carPackProblem(info, modelAndTextures()), "");
  info.name = "Model only";
  EXPECT_NE(carPackProblem(info, {modelAndTextures()[0]}), "");
  EXPECT_NE(skyPackProblem({}), "");
  EXPECT_EQ(skyPackProblem({modelAndTextures()[0]}), "");

  std::string error;
  EXPECT_FALSE(
      writeCarPack(std::string(SKID_BINARY_DIR) + "/no/such/folder/x.car", {"Car"}, modelAndTextures(), error));
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace skid
