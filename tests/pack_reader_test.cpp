// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/pack_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/little_endian_writer.h"
#include "support/pack_builder.h"
#include "support/temp_files.h"

namespace skid {
namespace {

using testing::buildCarPack;
using testing::buildSkyPack;
using testing::CarPackLayout;
using testing::PackEntryBytes;
using testing::writeTempFile;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

CarPackLayout threeEntryCar() {
  CarPackLayout layout;
  layout.name = "Jeep";
  layout.flags = 0x0c;
  layout.scalePercent = 250;
  layout.maxThrottle = -7;
  layout.steerRate = 200;
  layout.maxSteer = 35;
  layout.mass = 1500;
  layout.entries = {{bytesOf("model bytes"), 0, 0}, {bytesOf("tga"), TgaImage, 1}, {bytesOf("jpeg!"), PictureFile, 2}};
  return layout;
}

TEST(CarPackReaderTest, ReadsHeaderFieldsTableAndEntries) {
  const Bytes pack = buildCarPack(threeEntryCar());
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("jeep.car", pack)));

  const CarPackHeader& header = reader.header();
  EXPECT_EQ(reader.displayName(), "Jeep");
  EXPECT_EQ(header.flags, 0x0cu);
  EXPECT_EQ(header.entryCount, 3u);
  EXPECT_EQ(header.scalePercent, 250u);
  EXPECT_EQ(header.maxThrottle, -7);
  EXPECT_EQ(header.steerRate, 200);
  EXPECT_EQ(header.maxSteer, 35);
  EXPECT_EQ(header.mass, 1500);
  EXPECT_EQ(header.tableOffset, 100u);
  EXPECT_EQ(reader.fileLength(), pack.size());

  ASSERT_EQ(reader.entryCount(), 3);
  EXPECT_EQ(reader.entries()[1].kind, TgaImage);
  EXPECT_EQ(reader.entries()[1].alphaMode, 1u);
  EXPECT_EQ(reader.entries()[2].kind, PictureFile);
  EXPECT_EQ(reader.entries()[2].alphaMode, 2u);

  Bytes block;
  ASSERT_TRUE(reader.readEntry(2, block));
  EXPECT_EQ(block, bytesOf("jpeg!"));

  ASSERT_TRUE(reader.seekToEntry(0));
  char first[5] = {};
  reader.stream().read(first, 5);
  EXPECT_EQ(std::string(first, 5), "model");
}

TEST(SkyPackReaderTest, ReadsHeaderTableAndEntries) {
  const Bytes pack = buildSkyPack({{bytesOf("sky model"), 0, 0}, {bytesOf("texture"), TgaImage, 2}});
  SkyPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("b1.mrw", pack)));
  EXPECT_EQ(reader.header().entryCount, 2u);
  EXPECT_EQ(reader.header().tableOffset, 24u);
  ASSERT_EQ(reader.entryCount(), 2);
  EXPECT_EQ(reader.entries()[1].alphaMode, 2u);

  Bytes block;
  ASSERT_TRUE(reader.readEntry(1, block));
  EXPECT_EQ(block, bytesOf("texture"));
  ASSERT_TRUE(reader.readEntry(0, block));
  EXPECT_EQ(block, bytesOf("sky model"));
}

// The length check and the magic, each damaged one way, in both kinds of pack.
struct HeaderPlaces {
  std::size_t magicAt;
  std::size_t lengthCheckAt;
};
constexpr HeaderPlaces kCarPlaces{40, testing::kCarLengthCheckAt};
constexpr HeaderPlaces kSkyPlaces{0, testing::kSkyLengthCheckAt};

struct DamageCase {
  const char* what;  // also the test's name
  void (*damage)(Bytes& pack, const HeaderPlaces& places);
  bool opens;
};

class PackDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PackDamageTest, OpensOnlyWhenTheHeaderHolds) {
  const DamageCase& c = GetParam();
  Bytes car = buildCarPack(threeEntryCar());
  Bytes sky = buildSkyPack({{bytesOf("model"), 0, 0}});
  c.damage(car, kCarPlaces);
  c.damage(sky, kSkyPlaces);
  CarPackReader carReader;
  SkyPackReader skyReader;
  EXPECT_EQ(carReader.open(writeTempFile("pack.car", car)), c.opens);
  EXPECT_EQ(skyReader.open(writeTempFile("b1.mrw", sky)), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackDamageTest,
    ::testing::Values(DamageCase{"Intact", [](Bytes&, const HeaderPlaces&) {}, true},
                      DamageCase{"OneByteAppended", [](Bytes& p, const HeaderPlaces&) { p.push_back(0); }, false},
                      DamageCase{"LastByteMissing", [](Bytes& p, const HeaderPlaces&) { p.pop_back(); }, false},
                      DamageCase{"LengthCheckNotComplemented",
                                 [](Bytes& p, const HeaderPlaces& at) {
                                   patchU32(p, at.lengthCheckAt, static_cast<std::uint32_t>(p.size()));
                                 },
                                 false},
                      DamageCase{"MagicInLowerCase",
                                 [](Bytes& p, const HeaderPlaces& at) {
                                   for (std::size_t i = at.magicAt; i < at.magicAt + 4; ++i)
                                     p[i] = static_cast<std::uint8_t>(p[i] | 0x20);
                                 },
                                 false},
                      DamageCase{"HeaderCutShort", [](Bytes& p, const HeaderPlaces&) { p.resize(20); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PackReaderTest, PackOfAThousandBytesCarriesTheComplementOfAThousand) {
  CarPackLayout layout;
  layout.entries = {{Bytes(1000 - 100 - 16, 7), 0, 0}};
  Bytes pack = buildCarPack(layout);
  ASSERT_EQ(pack.size(), 1000u);
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("1000.car", pack)));
  EXPECT_EQ(reader.header().lengthCheck, ~1000u);
}

TEST(PackReaderTest, MissingFileAndWrongKindAreRefused) {
  CarPackReader car;
  SkyPackReader sky;
  EXPECT_FALSE(car.open(::testing::TempDir() + "no-such-pack.car"));
  EXPECT_FALSE(car.open(writeTempFile("sky-as-car.car", buildSkyPack({}))));
  EXPECT_FALSE(sky.open(writeTempFile("car-as-sky.mrw", buildCarPack(threeEntryCar()))));
}

TEST(PackReaderTest, EmptyTableOpensAndEveryEntryAccessFails) {
  CarPackReader car;
  ASSERT_TRUE(car.open(writeTempFile("empty.car", buildCarPack({}))));
  EXPECT_EQ(car.entryCount(), 0);
  Bytes block;
  EXPECT_FALSE(car.seekToEntry(0));
  EXPECT_FALSE(car.readEntry(0, block));

  SkyPackReader sky;
  ASSERT_TRUE(sky.open(writeTempFile("empty.mrw", buildSkyPack({}))));
  EXPECT_FALSE(sky.seekToEntry(0));
}

TEST(PackReaderTest, IndexesOutsideTheTableFailWithoutTouchingTheStream) {
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("jeep.car", buildCarPack(threeEntryCar()))));
  ASSERT_TRUE(reader.seekToEntry(1));
  const auto position = reader.stream().tellg();
  Bytes block{1, 2};
  for (std::int32_t index : {-1, 3, 4, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(reader.seekToEntry(index)) << index;
    EXPECT_FALSE(reader.readEntry(index, block)) << index;
    EXPECT_TRUE(block.empty());
  }
  EXPECT_EQ(reader.stream().tellg(), position);
  EXPECT_TRUE(reader.stream().good());
}

TEST(PackReaderTest, EntryOfSizeZeroReadsAsAnEmptyBlock) {
  CarPackLayout layout;
  layout.entries = {{bytesOf("model"), 0, 0}, {{}, TgaImage, 0}};
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("zero.car", buildCarPack(layout))));
  Bytes block{9};
  EXPECT_TRUE(reader.readEntry(1, block));
  EXPECT_TRUE(block.empty());
}

// The table starts 16 bytes before the end, so only the first record is there.
Bytes withTableAtTheEnd(Bytes pack, std::size_t countAt, std::size_t tableOffsetAt, std::uint32_t count) {
  patchU32(pack, countAt, count);
  patchU32(pack, tableOffsetAt, static_cast<std::uint32_t>(pack.size() - 16));
  return pack;
}

TEST(PackReaderTest, TablePastTheEndRefusesACarPackButOpensTheSkyPackWithFailingEntries) {
  CarPackLayout layout;
  layout.entries = {{bytesOf("model"), 0, 0}, {bytesOf("pixels"), TgaImage, 0}};
  for (std::uint32_t count : {2u, 4000000000u}) {
    CarPackReader car;
    EXPECT_FALSE(
        car.open(writeTempFile("short-table.car", withTableAtTheEnd(buildCarPack(layout), testing::kCarEntryCountAt,
                                                                    testing::kCarTableOffsetAt, count))))
        << count;

    SkyPackReader sky;
    ASSERT_TRUE(sky.open(writeTempFile(
        "short-table.mrw",
        withTableAtTheEnd(buildSkyPack(layout.entries), testing::kSkyEntryCountAt, testing::kSkyTableOffsetAt, count))))
        << count;
    EXPECT_EQ(sky.header().entryCount, count);
    EXPECT_LE(sky.entryCount(), 1);  // only what the file holds
    Bytes block;
    EXPECT_FALSE(sky.seekToEntry(0));
    EXPECT_FALSE(sky.readEntry(0, block));
  }
}

TEST(PackReaderTest, TableOffsetBeyondTheFile) {
  Bytes car = buildCarPack(threeEntryCar());
  patchU32(car, testing::kCarTableOffsetAt, 0xfffffff0u);
  CarPackReader reader;
  EXPECT_FALSE(reader.open(writeTempFile("far-table.car", car)));
}

TEST(PackReaderTest, EntryClaimingMoreThanTheFileIsRefusedBeforeAllocating) {
  Bytes car = buildCarPack(threeEntryCar());
  patchU32(car, 100 + 16, 0xffffffffu);  // size of entry 1
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("huge-entry.car", car)));
  Bytes block;
  EXPECT_FALSE(reader.readEntry(1, block));
  EXPECT_TRUE(block.empty());
  EXPECT_TRUE(reader.readEntry(2, block));  // the stream is still usable
}

TEST(PackReaderTest, DisplayNameStopsAtZeroOrAfterFortyBytes) {
  CarPackLayout layout;
  layout.name = std::string(45, 'x');  // the builder keeps 40 bytes, no terminator
  CarPackReader reader;
  ASSERT_TRUE(reader.open(writeTempFile("long-name.car", buildCarPack(layout))));
  EXPECT_EQ(reader.displayName(), std::string(40, 'x'));

  layout.name = std::string("ab\0cd", 5);
  ASSERT_TRUE(reader.open(writeTempFile("short-name.car", buildCarPack(layout))));
  EXPECT_EQ(reader.displayName(), "ab");
}

TEST(PackReaderTest, CloseForgetsTheTableAndReopenWorks) {
  const std::string path = writeTempFile("jeep.car", buildCarPack(threeEntryCar()));
  CarPackReader reader;
  ASSERT_TRUE(reader.open(path));
  reader.close();
  EXPECT_EQ(reader.entryCount(), 0);
  EXPECT_FALSE(reader.seekToEntry(0));
  reader.close();  // twice is harmless
  ASSERT_TRUE(reader.open(path));
  EXPECT_TRUE(reader.seekToEntry(2));
}

}  // namespace
}  // namespace skid
