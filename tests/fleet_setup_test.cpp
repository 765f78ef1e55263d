// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "sim/car.h"
#include "core/process_state.h"
#include "render/rendered_world.h"
#include "platform/seam/gl.h"
#include "render/car_type.h"
#include "render/fleet.h"
#include "render/scene.h"
#include "render/start_preparation.h"
#include "settings/settings.h"
#include "support/gl_feedback.h"
#include "support/gl_fixture.h"
#include "support/message_recorder.h"
#include "support/ms3d_builder.h"
#include "formats/ms3d_writer.h"
#include "support/pack_builder.h"
#include "support/temp_folder.h"
#include "support/tga_builder.h"

namespace skid {
namespace {

// A car model with the joints driving needs and a footprint of 2 x 4 model units.
std::vector<std::uint8_t> carModelBytes() {
  Ms3dModel model;
  testing::addCarSkeleton(model);
  const std::uint8_t body = testing::addGroup(model);
  testing::addSquare(model, body, 0, 0.5f, 0.5f, 11);
  testing::addVertex(model, {-1, 0, -2}, 0);
  testing::addVertex(model, {1, 1, 2}, 0);
  return encodeMs3d(model);
}

testing::PackEntryBytes texture(std::uint8_t red) {
  testing::PackEntryBytes entry;
  entry.kind = 1;
  entry.data = testing::uncompressedTga(1, 1, 24, {0, 0, red});
  return entry;
}

class FleetSetUp : public testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    processState().random.seed(42);
    settings_.dataPath = data_.folder();
    settings_.WantSky = false;
  }
  void TearDown() override {
    releaseWorld(world_);
    GlTest::TearDown();
  }
  void writeCarPack(const std::string& name, int textures, std::int32_t mass = 1200) {
    testing::CarPackLayout layout;
    layout.name = name;
    layout.maxThrottle = 90;
    layout.mass = mass;
    layout.maxSteer = 200;
    layout.steerRate = 6;
    layout.entries.push_back({carModelBytes(), 0, 0});
    for (int i = 0; i < textures; ++i) layout.entries.push_back(texture(static_cast<std::uint8_t>(40 * (i + 1))));
    const std::vector<std::uint8_t> bytes = testing::buildCarPack(layout);
    data_.write(name + ".car", std::string(bytes.begin(), bytes.end()));
  }
  void writeSkyPack(Vec3 corner) {
    Ms3dModel model;
    const std::uint8_t group = testing::addGroup(model);
    testing::addTriangle(model, group,
                         {testing::addVertex(model, corner, -1), testing::addVertex(model, {0, 0, 0}, -1),
                          testing::addVertex(model, {0, 1, 0}, -1)});
    const std::vector<std::uint8_t> bytes = testing::buildSkyPack({{encodeMs3d(model), 0, 0}});
    data_.write("b1.mrw", std::string(bytes.begin(), bytes.end()));
  }
  bool setUp() { return setUpWorld(world_, settings_, prepareStart(settings_)) == DataLoad::Loaded; }
  // The catalogue index of the car's type, -1 when it is none of the world's.
  std::int32_t entryOf(const Car& car) {
    for (std::size_t i = 0; i < world_.carTypes.size(); ++i)
      if (world_.carTypes[i].type.get() == car.carType) return static_cast<std::int32_t>(i);
    return -1;
  }

  testing::TempFolder data_;
  testing::MessageRecorder messages_;
  Settings settings_;
  RenderedWorld world_;
};

TEST_F(FleetSetUp, FiveCarsAndFiveHundredSkidsMakeAWaitingFleetAndSixHundredTwentyFiveTrails) {
  writeCarPack("racer", 3);
  settings_.NumCars = 5;
  settings_.NumSkids = 500;
  settings_.CarSize = 50;
  ASSERT_TRUE(setUp());
  EXPECT_EQ(world_.dataFolder, data_.folder());
  EXPECT_EQ(world_.carScale, 0.5f);
  ASSERT_EQ(world_.carCount(), 5);
  EXPECT_EQ(world_.trailCount(), 625);
  EXPECT_EQ(world_.trailCursor, 0);
  EXPECT_EQ(world_.trailFadeCursor, 100);
  EXPECT_TRUE(std::none_of(world_.trails.begin(), world_.trails.end(), [](const SkidTrail& t) { return t.active; }));
  const CarType& type = *world_.carTypes[0].type;
  for (const Car& car : world_.cars) {
    EXPECT_EQ(car.state, Waiting);
    EXPECT_EQ(car.carType, &type);
    EXPECT_EQ(car.mass, 1200.0f);
    EXPECT_EQ(car.inertia, 1200.0f);
    ASSERT_TRUE(car.model);
    EXPECT_NE(car.model.get(), type.skeleton.get());
    EXPECT_EQ(car.model->jointCount(), type.skeleton->jointCount());
    const bool paintOfType = std::any_of(type.textures.begin(), type.textures.end(),
                                         [&](const Texture& t) { return t.glName == type.paintTexture(car.paintJob); });
    EXPECT_TRUE(paintOfType);
  }
  // The model was scaled by the car size: 2 x 4 model units become 1 x 2.
  EXPECT_FLOAT_EQ(type.skeleton->boundsMax.z - type.skeleton->boundsMin.z, 2.0f);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(FleetSetUp, EachCarDrawsItsEntryFromTheSelectionThenItsPaintJob) {
  writeCarPack("alpha", 2);
  writeCarPack("beta", 3);
  writeCarPack("gamma", 1);
  settings_.NumCars = 12;
  const std::string excluded = "gamma.car";
  settings_.DataSelection.assign(excluded.begin(), excluded.end());
  settings_.DataSelection.push_back(0);
  settings_.DataSelection.push_back(0);
  processState().random.seed(7);
  RandomGenerator draws = processState().random;
  ASSERT_TRUE(setUp());
  EXPECT_TRUE(settings_.DataSelection.empty());

  const CarCatalogue& catalogue = world_.catalogue;
  ASSERT_EQ(catalogue.entryCount(), 3);
  ASSERT_EQ(catalogue.selectedCount(), 2);
  std::set<std::uint32_t> paints;
  for (const Car& car : world_.cars) {
    draws.next();  // the draw among all entries, replaced by the selection's
    const std::int32_t index = catalogue.selectedIndexes[static_cast<std::size_t>(draws.next() % 2)];
    ASSERT_EQ(entryOf(car), index);
    const CarType& type = *world_.carTypes[static_cast<std::size_t>(index)].type;
    const int paint = draws.next() % type.textureCount();
    const std::uint32_t skin = type.paintTexture(car.paintJob);
    EXPECT_EQ(skin, type.textures[static_cast<std::size_t>(paint)].glName);
    paints.insert(skin);
  }
  EXPECT_GT(paints.size(), 2u);  // paint jobs vary within a type
  const std::int32_t gamma = catalogue.findByFileName("gamma.car");
  ASSERT_GE(gamma, 0);
  EXPECT_FALSE(world_.carTypes[static_cast<std::size_t>(gamma)].loaded);  // never drawn, never read
}

TEST_F(FleetSetUp, OnlyThePaintJobsCarsWearBecomeTextures) {
  writeCarPack("racer", 4);
  settings_.NumCars = 1;
  ASSERT_TRUE(setUp());
  const Car& car = world_.cars[0];
  const CarType& type = *world_.carTypes[0].type;
  ASSERT_EQ(type.textureCount(), 4);
  for (std::int32_t job = 0; job < type.textureCount(); ++job) {
    const GLuint name = type.paintTexture(job);
    EXPECT_EQ(name != 0, job == car.paintJob) << job;
    EXPECT_EQ(glIsTexture(name) == GL_TRUE, job == car.paintJob) << job;
  }
}

TEST_F(FleetSetUp, CarSizeSetsTheScaleAndStoredCountsOutsideTheDialogAreBounded) {
  struct Case {
    std::int32_t numCars, numSkids, carSize;
    std::int32_t cars, trails;
    float scale;
  } cases[] = {
      {2, 10, 30, 2, 60, 0.3f},
      {5, 500, 90, 5, 625, 0.9f},
      {0, 0, 0, 1, 25, 0.01f},
      {-4, -100, -50, 1, 25, 0.01f},
      {2000000000, 2000000000, 2000000000, 500, 500 * 25 + 10000, 5.0f},
  };
  writeCarPack("racer", 1);
  for (const Case& c : cases) {
    settings_.NumCars = c.numCars;
    settings_.NumSkids = c.numSkids;
    settings_.CarSize = c.carSize;
    ASSERT_TRUE(setUp()) << c.numCars;
    EXPECT_EQ(world_.carCount(), c.cars) << c.numCars;
    EXPECT_EQ(world_.trailCount(), c.trails) << c.numSkids;
    EXPECT_EQ(world_.trailFadeCursor, c.cars * 20) << c.numCars;
    EXPECT_FLOAT_EQ(world_.carScale, c.scale) << c.carSize;
    EXPECT_EQ(settings_.NumCars, c.numCars);  // the stored numbers stay as they are
    releaseWorld(world_);
  }
}

TEST_F(FleetSetUp, WithoutCarPacksTheSetUpFails) {
  EXPECT_FALSE(setUp());
  // Whoever reads it learns where the packs belong.
  EXPECT_EQ(messages_.only().text, "No Data Files Found!\n\nLooked for car packs (*.car) in " + data_.folder());
}

TEST_F(FleetSetUp, SkyIsOffWithoutAWishOrAPackageAndSaysNothing) {
  writeCarPack("racer", 1);
  writeSkyPack({1, 2, 3});
  ASSERT_TRUE(setUp());  // WantSky off: the pack is not even read
  EXPECT_EQ(world_.skyList, 0u);
  EXPECT_FALSE(settings_.WantSky);
  releaseWorld(world_);

  std::filesystem::remove(data_.path("b1.mrw"));
  settings_.WantSky = true;
  ASSERT_TRUE(setUp());
  EXPECT_EQ(world_.skyList, 0u);
  EXPECT_FALSE(settings_.WantSky);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(FleetSetUp, SkyIsCompiledFiveHundredTimesLargerAndUnlit) {
  writeCarPack("racer", 1);
  writeSkyPack({1, 2, 3});
  settings_.WantSky = true;
  ASSERT_TRUE(setUp());
  ASSERT_TRUE(settings_.WantSky);
  ASSERT_NE(world_.skyList, 0u);
  EXPECT_TRUE(glIsList(world_.skyList));

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2000, 2000, -2000, 2000, -5000, 5000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  const std::vector<testing::FeedbackVertex> drawn = testing::captureFeedback([&] { glCallList(world_.skyList); });
  ASSERT_EQ(drawn.size(), 3u);
  // (500, 1000, 1500) in a 64-pixel window over [-2000, 2000]
  EXPECT_NEAR(drawn[0].x, 40.0f, 1e-3f);
  EXPECT_NEAR(drawn[0].y, 48.0f, 1e-3f);
  EXPECT_NEAR(drawn[0].z, 0.35f, 1e-4f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));  // the list turns lighting off for the sky alone
}

TEST_F(FleetSetUp, TearDownReleasesCarsTrailsSkyShadowAndSelection) {
  writeCarPack("racer", 2);
  writeSkyPack({1, 2, 3});
  settings_.WantSky = true;
  ASSERT_TRUE(setUp());
  const GLuint skyList = world_.skyList;
  releaseWorld(world_);
  EXPECT_TRUE(world_.cars.empty());
  EXPECT_TRUE(world_.trails.empty());
  EXPECT_TRUE(world_.skyTextures.empty());
  EXPECT_EQ(world_.skyList, 0u);
  EXPECT_FALSE(glIsList(skyList));
  EXPECT_EQ(world_.shadowTexture, 0u);
  EXPECT_TRUE(world_.catalogue.selectedIndexes.empty());
}

TEST_F(FleetSetUp, PackWithoutAPositiveMassKeepsTheUsualMass) {
  writeCarPack("feather", 1, 0);
  settings_.NumCars = 2;
  ASSERT_TRUE(setUp());
  for (const Car& car : world_.cars) {
    EXPECT_EQ(car.mass, 1500.0f);
    EXPECT_EQ(car.inertia, 1500.0f);
  }
}

}  // namespace
}  // namespace skid
