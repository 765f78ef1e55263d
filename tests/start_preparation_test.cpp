// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/start_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/process_state.h"
#include "formats/ms3d_writer.h"
#include "render/fleet.h"
#include "render/rendered_world.h"
#include "settings/settings.h"
#include "support/gl_fixture.h"
#include "support/message_recorder.h"
#include "support/ms3d_builder.h"
#include "support/pack_builder.h"
#include "support/temp_folder.h"
#include "support/tga_builder.h"

namespace skid {
namespace {

using testing::ShownMessage;

const ShownMessage kTypeRefused{"TGA file be type 2 or type 10 ", "Invalid Image"};
const ShownMessage kUnableToLoad{"Unable to load data!", "Error!"};
const ShownMessage kNotAModel{"Not a valid MS3D file!", "Error!"};

std::vector<std::uint8_t> modelBytes() {
  Ms3dModel model;
  testing::addCarSkeleton(model);
  testing::addSquare(model, testing::addGroup(model), 0, 0.5f, 0.5f, 11);
  return encodeMs3d(model);
}

testing::PackEntryBytes tgaEntry(bool refused) {
  std::vector<std::uint8_t> tga = testing::uncompressedTga(1, 1, 24, {0, 0, 200});
  if (refused) tga[2] = 1;  // a colour-mapped image, which packs may not hold
  return {tga, 1, 0};
}

// The start as the saver makes it: prepared on its own thread, then set up on
// the thread with the context.
class StartPreparationTest : public testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    settings_.dataPath = data_.folder();
    settings_.NumCars = 6;
  }
  void TearDown() override {
    world_.catalogue.release();
    tearDownWorld(world_);
    GlTest::TearDown();
  }
  void writeCar(const std::string& name, bool refusedTexture) {
    testing::CarPackLayout layout;
    layout.entries = {{modelBytes(), 0, 0}, tgaEntry(false), tgaEntry(refusedTexture)};
    write(name + ".car", testing::buildCarPack(layout));
  }
  void writeSky(bool model, bool refusedTexture) {
    write("b1.mrw", testing::buildSkyPack(
                        {{model ? modelBytes() : std::vector<std::uint8_t>(64, 7), 0, 0}, tgaEntry(refusedTexture)}));
  }
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    data_.write(name, std::string(bytes.begin(), bytes.end()));
  }

  testing::TempFolder data_;
  testing::MessageRecorder messages_;
  Settings settings_;
  RenderedWorld world_;
};

TEST_F(StartPreparationTest, AFailureFoundWhilePreparingIsShownOnceWhereTheStartReachesIt) {
  struct Case {
    const char* what;
    bool brokenCar, skyModel, brokenSkyTexture;
    std::vector<ShownMessage> shown;
    DataLoad setUp;
    bool skyAfter;
  } cases[] = {
      {"a car's texture is refused", true, true, false, {kTypeRefused, kUnableToLoad}, DataLoad::Unusable, false},
      {"the sky holds no model", false, false, false, {kNotAModel}, DataLoad::Unusable, false},
      {"a sky texture is refused", false, true, true, {kTypeRefused}, DataLoad::Loaded, false},
      {"nothing broken", false, true, false, {}, DataLoad::Loaded, true},
  };
  for (const Case& c : cases) {
    writeCar("car", c.brokenCar);
    writeSky(c.skyModel, c.brokenSkyTexture);
    settings_.WantSky = true;
    processState().random.seed(3);
    StartPreparation preparation(settings_);
    PreparedStart prepared = preparation.take();
    EXPECT_TRUE(messages_.messages().empty()) << c.what << ": nothing is shown off the GL thread";
    EXPECT_FALSE(processState().quit.posted()) << c.what;

    EXPECT_EQ(setUpWorld(world_, settings_, std::move(prepared)), c.setUp) << c.what;
    EXPECT_EQ(messages_.messages(), c.shown) << c.what;
    EXPECT_FALSE(processState().quit.posted()) << c.what << ": the failure is the result, not a quit";
    if (c.setUp == DataLoad::Loaded) {
      EXPECT_EQ(settings_.WantSky, c.skyAfter) << c.what;
    }
    world_.catalogue.release();
    tearDownWorld(world_);
    messages_.clear();
  }
}

TEST_F(StartPreparationTest, AFailedCarLeavesTheGeneratorWhereItsEntryWasDrawn) {
  writeCar("car", true);
  processState().random.seed(11);
  RandomGenerator expected = processState().random;
  expected.next();  // the first car's entry among all, replaced by the selection's;
  expected.next();  // its type fails and nothing more is drawn
  StartPreparation preparation(settings_);
  EXPECT_EQ(setUpWorld(world_, settings_, preparation.take()), DataLoad::Unusable);
  EXPECT_EQ(processState().random.state(), expected.state());
}

}  // namespace
}  // namespace skid
