// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/car_type.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>

#include "core/process_state.h"
#include "formats/car_catalogue.h"
#include "platform/seam/gl.h"
#include "support/gl_fixture.h"
#include "support/message_recorder.h"
#include "support/ms3d_builder.h"
#include "formats/ms3d_writer.h"
#include "support/pack_builder.h"
#include "support/temp_folder.h"
#include "support/tga_builder.h"

namespace skid {
namespace {

using testing::addCarSkeleton;
using testing::addGroup;
using testing::addSquare;
using testing::buildCarPack;
using testing::buildSkyPack;
using testing::CarPackLayout;
using testing::MessageRecorder;
using testing::PackEntryBytes;
using testing::ShownMessage;
using testing::TempFolder;
using testing::uncompressedTga;

constexpr std::uint32_t kTga = 1;
constexpr std::uint32_t kUnknownKind = 5;

// A car whose body square spans x from -1 to 1 around the root joint.
Ms3dModel carModel() {
  Ms3dModel model;
  addCarSkeleton(model);
  addSquare(model, addGroup(model), 0, 0, 1, 0);
  addSquare(model, addGroup(model), 0, 3, 1, 11);
  return model;
}

PackEntryBytes tgaEntry(std::uint8_t red, std::uint32_t alphaMode = 0) {
  return {uncompressedTga(1, 1, 24, {0, 0, red}), kTga, alphaMode};
}

std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A pack file and the slot its car type loads into.
struct PackSlot {
  std::string path;
  LoadedCarType car;
};

class CarTypeTest : public testing::GlTest {
 protected:
  // Writes the pack and makes the slot that loads it.
  PackSlot& addPack(const std::string& fileName, const CarPackLayout& layout) {
    data_.write(fileName, asText(buildCarPack(layout)));
    return packs_.emplace_back(PackSlot{data_.path(fileName), {}});
  }
  static CarPackLayout carPack(std::vector<PackEntryBytes> textures) {
    CarPackLayout layout;
    layout.entries.push_back({encodeMs3d(carModel())});
    for (PackEntryBytes& texture : textures) layout.entries.push_back(std::move(texture));
    return layout;
  }
  bool load(PackSlot& pack, float carScale = 1.0f) { return loadCarType(pack.path, carScale, pack.car); }
  void TearDown() override {
    packs_.clear();  // textures and display lists go while the context lives
    GlTest::TearDown();
  }

  TempFolder data_;
  std::list<PackSlot> packs_;
  MessageRecorder recorder_;
};

TEST_F(CarTypeTest, LoadsModelPaintJobsAndDrivingParameters) {
  CarPackLayout layout = carPack({tgaEntry(255), tgaEntry(128, 1), tgaEntry(64)});
  layout.flags = 12;
  layout.maxThrottle = -3;
  layout.mass = 1450;
  layout.maxSteer = 250;
  layout.steerRate = 200;
  PackSlot& pack = addPack("saloon.car", layout);

  ASSERT_TRUE(load(pack));
  EXPECT_TRUE(recorder_.messages().empty());
  EXPECT_TRUE(pack.car.loaded);
  const CarType& type = *pack.car.type;
  ASSERT_EQ(type.textureCount(), 3);
  for (const Texture& texture : type.textures) EXPECT_EQ(glIsTexture(texture.glName), GL_TRUE);
  // Each texture takes the alpha mode of its own entry: the second keys out the
  // colour of its first (only) pixel.
  for (const auto& [index, alpha] : {std::pair{0, 255}, std::pair{1, 0}}) {
    std::uint8_t rgba[4] = {};
    glBindTexture(GL_TEXTURE_2D, type.textures[index].glName);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[3], alpha) << index;
  }
  ASSERT_TRUE(type.model);
  EXPECT_EQ(type.skeleton->jointCount(), 14);
  EXPECT_EQ(type.model->groupCount(), 2);
  EXPECT_EQ(type.flags, 12u);
  EXPECT_EQ(type.maxThrottle, -3);
  EXPECT_EQ(type.mass, 1450);
  EXPECT_EQ(type.maxSteer, 250) << "bytes are zero-extended";
  EXPECT_EQ(type.steerRate, 200);
}

TEST_F(CarTypeTest, ScalesTheModelByPackPercentTimesCarScale) {
  CarPackLayout layout = carPack({tgaEntry(255)});
  layout.scalePercent = 200;
  PackSlot& pack = addPack("big.car", layout);
  const float carScale = 90 * 0.01f;  // CarSize 90

  ASSERT_TRUE(load(pack, carScale));
  EXPECT_EQ(pack.car.type->skeleton->boundsMax.x, 1.8f);
  EXPECT_EQ(pack.car.type->skeleton->boundsMin.x, -1.8f);
}

TEST_F(CarTypeTest, AnEntryOfAnotherKindLeavesItsTextureEmpty) {
  PackSlot& pack = addPack("odd.car", carPack({tgaEntry(255), {{1, 2, 3}, kUnknownKind, 0}, tgaEntry(64)}));

  ASSERT_TRUE(load(pack));
  const std::vector<Texture>& textures = pack.car.type->textures;
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_NE(textures[0].glName, 0u);
  EXPECT_EQ(textures[1].glName, 0u);
  EXPECT_NE(textures[2].glName, 0u);
}

TEST_F(CarTypeTest, ASecondCarOfALoadedTypeDoesNotReadThePackAgain) {
  PackSlot& pack = addPack("once.car", carPack({tgaEntry(255)}));
  ASSERT_TRUE(load(pack));
  const CarType* first = pack.car.type.get();
  std::filesystem::remove(data_.path("once.car"));

  EXPECT_TRUE(load(pack));
  EXPECT_EQ(pack.car.type.get(), first);
  EXPECT_TRUE(recorder_.messages().empty());
}

TEST_F(CarTypeTest, RefusesPacksThatCannotMakeACar) {
  Ms3dModel elevenJoints = carModel();
  elevenJoints.joints.resize(11);
  for (Ms3dVertex& vertex : elevenJoints.vertices) vertex.jointIndex = 0;
  CarPackLayout fewJoints = carPack({tgaEntry(255)});
  fewJoints.entries[0].data = encodeMs3d(elevenJoints);
  CarPackLayout notAModel = carPack({tgaEntry(255)});
  notAModel.entries[0].data = {'M', 'S', '3', 'D'};
  CarPackLayout brokenImage = carPack({tgaEntry(255), {{1, 2, 3}, kTga, 0}});

  struct Case {
    const char* what;
    CarPackLayout layout;
    std::string lastMessage;
  };
  const Case cases[] = {
      {"only the model", carPack({}), "Unable to load data!"},
      {"fewer than 12 joints", fewJoints, "Not a valid car model: it has fewer than 12 joints!"},
      {"not a model", notAModel, "Not a valid MS3D file!"},
      {"an image that does not decode", brokenImage, "Unable to load data!"},
  };
  for (const Case& c : cases) {
    recorder_.clear();
    PackSlot& pack = addPack("bad.car", c.layout);
    EXPECT_FALSE(load(pack)) << c.what;
    EXPECT_FALSE(pack.car.loaded) << c.what;
    ASSERT_FALSE(recorder_.messages().empty()) << c.what;
    EXPECT_EQ(recorder_.messages().back(), (ShownMessage{c.lastMessage, "Error!"})) << c.what;
    EXPECT_FALSE(processState().quit.posted()) << c.what << ": the failure is the result, not a quit";
  }
}

TEST_F(CarTypeTest, AMissingPackIsReported) {
  PackSlot pack{data_.path("gone.car"), {}};
  EXPECT_FALSE(load(pack));
  EXPECT_EQ(recorder_.only(), (ShownMessage{"Unable to load data!", "Error!"}));
  EXPECT_EQ(pack.car.type, nullptr);
}

class SkyPackageTest : public testing::GlTest {
 protected:
  TempFolder data_;
  MessageRecorder recorder_;
};

TEST_F(SkyPackageTest, LoadsTheModelAsStoredAndATexturePerEntry) {
  Ms3dModel stored = carModel();
  const std::string path =
      data_.write("b1.mrw", asText(buildSkyPack({{encodeMs3d(stored)}, tgaEntry(255), {{9}, kUnknownKind, 0}})));
  Ms3dModel model;
  std::vector<Texture> textures;

  ASSERT_EQ(loadSkyPackage(path, &model, textures), DataLoad::Loaded);
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_NE(textures[0].glName, 0u);
  EXPECT_EQ(textures[1].glName, 0u);
  EXPECT_EQ(model.vertices[4].position[1], stored.vertices[4].position[1]) << "not scaled, not moved to its joint";
  EXPECT_TRUE(model.bindJoints.empty());
  EXPECT_TRUE(recorder_.messages().empty());
}

TEST_F(SkyPackageTest, ASkyWithoutTexturesLoadsAndAMissingOneFailsQuietly) {
  const std::string path = data_.write("b1.mrw", asText(buildSkyPack({{encodeMs3d(carModel())}})));
  Ms3dModel model;
  std::vector<Texture> textures;
  EXPECT_EQ(loadSkyPackage(path, &model, textures), DataLoad::Loaded);
  EXPECT_TRUE(textures.empty());
  EXPECT_EQ(loadSkyPackage(path, nullptr, textures), DataLoad::LeftOut);

  Ms3dModel missing;
  EXPECT_EQ(loadSkyPackage(data_.path("nothing.mrw"), &missing, textures), DataLoad::LeftOut);
  EXPECT_TRUE(recorder_.messages().empty());
  EXPECT_FALSE(processState().quit.posted());
}

}  // namespace
}  // namespace skid
