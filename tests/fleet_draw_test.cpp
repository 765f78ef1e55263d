// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/car.h"
#include "platform/seam/gl.h"
#include "render/car_model.h"
#include "render/car_type.h"
#include "render/rendered_world.h"
#include "render/fleet.h"
#include "render/fleet_arrays.h"
#include "support/gl_fixture.h"
#include "support/ms3d_builder.h"

namespace skid {
namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kBlack = 0x000000ffu;
constexpr std::uint32_t kRed = 0xff0000ffu;

// Straight down on the ground, x in [-2, 2] to the right and z in [-2, 2] down
// the picture: 16 pixels per world unit.
class FleetDrawTest : public testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
  }
  void TearDown() override {
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    GlTest::TearDown();
  }
  // The colour (0xRRGGBBAA) on the ground at world (x, z).
  std::uint32_t groundAt(float x, float z) {
    glFinish();
    return context().pixelFromTop(static_cast<int>((x + 2) * 16), static_cast<int>((z + 2) * 16));
  }
  GLuint solidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::vector<std::uint8_t> pixels = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    textures_.push_back(name);
    return name;
  }
  static void expectStateAfterwards() {
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    for (float c : colour) EXPECT_EQ(c, 1.0f);
  }

  std::vector<GLuint> textures_;
};

SkidSection across(float x, float z) { return {{x - 0.5f, 0.01f, z}, {x + 0.5f, 0.01f, z}}; }

TEST_F(FleetDrawTest, TrailsDarkenTowardOpaqueSectionsAndInactiveOnesStayHidden) {
  World world;
  world.trails.resize(3);
  SkidTrail& shown = world.trails[0];
  shown.active = true;
  shown.lastSection = 1;
  shown.sections[0] = across(-1, -1.5f);
  shown.sections[1] = across(-1, 1.5f);
  shown.alpha[1] = 1.0f;
  SkidTrail& hidden = world.trails[1];
  hidden.lastSection = 1;
  hidden.sections[0] = across(1, -1.5f);
  hidden.sections[1] = across(1, 1.5f);
  hidden.alpha[0] = hidden.alpha[1] = 1.0f;
  // Drawn in the same strip as the first: nothing may span the gap between them.
  SkidTrail& beside = world.trails[2];
  beside.active = true;
  beside.lastSection = 2;
  beside.sections[0] = across(0.5f, 1.5f);
  beside.sections[1] = across(0.5f, 0);
  beside.sections[2] = across(0.5f, -1.5f);
  beside.alpha[0] = beside.alpha[1] = beside.alpha[2] = 1.0f;
  glEnable(GL_LIGHTING);

  FleetArrays arrays;
  drawSkidTrails(world, arrays);

  const std::uint32_t nearTransparent = groundAt(-1, -1.4f), middle = groundAt(-1, 0), nearOpaque = groundAt(-1, 1.4f);
  EXPECT_GT(nearTransparent >> 24, 0xe0u);
  EXPECT_LT(middle >> 24, nearTransparent >> 24);
  EXPECT_LT(nearOpaque >> 24, 0x10u);
  EXPECT_EQ(groundAt(0.5f, -0.7f), kBlack);
  EXPECT_EQ(groundAt(0.5f, 0.7f), kBlack);
  for (float z : {-1.4f, 0.0f, 1.4f}) {
    EXPECT_EQ(groundAt(-0.25f, z), kWhite) << z;
    EXPECT_EQ(groundAt(1.2f, z), kWhite) << z;
  }
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  expectStateAfterwards();
}

// A car type's template: a red roof square of 0.6 under the root joint, and a
// footprint of 0.9 x 1.8 world units.
class CarDrawTest : public FleetDrawTest {
 protected:
  void SetUp() override {
    FleetDrawTest::SetUp();
    Ms3dModel model;
    testing::addCarSkeleton(model);
    const std::uint8_t roof = testing::addGroup(model);
    const auto a = testing::addVertex(model, {-0.3f, 0.3f, 0.3f}, 0);
    const auto b = testing::addVertex(model, {0.3f, 0.3f, 0.3f}, 0);
    const auto c = testing::addVertex(model, {0.3f, 0.3f, -0.3f}, 0);
    const auto d = testing::addVertex(model, {-0.3f, 0.3f, -0.3f}, 0);
    testing::addTriangle(model, roof, {a, b, c});
    testing::addTriangle(model, roof, {a, c, d});
    testing::addVertex(model, {-0.45f, 0.0f, -0.9f}, 0);
    testing::addVertex(model, {0.45f, 0.6f, 0.9f}, 0);
    prepareJoints(model);
    type_ = std::make_unique<CarType>();
    type_->model = buildCarModel(model);
    type_->skeleton = buildCarSkeleton(model);
    type_->textures.resize(1);
    type_->textures[0].glName = solidTexture(255, 0, 0);
    car_.model = cloneCarSkeleton(*type_->skeleton);
    car_.carType = type_.get();
    car_.state = Driving;
    shadow_ = solidTexture(255, 255, 255);
  }
  void TearDown() override {
    car_.model.reset();
    type_.reset();
    FleetDrawTest::TearDown();
  }

  // The car alone, by way of the whole fleet's draw, its shadow included.
  void drawFleetOf(Car& car) {
    RenderedWorld world;
    world.carScale = 0.5f;
    world.shadowTexture = shadow_;
    world.cars.push_back(std::move(car));
    drawCarsAndTrails(world);
    car = std::move(world.cars[0]);
  }

  std::unique_ptr<CarType> type_;
  Car car_;
  GLuint shadow_ = 0;
};

TEST_F(CarDrawTest, WaitingCarLeavesNoShadow) {
  car_.state = Waiting;
  drawFleetOf(car_);
  for (float x : {-0.4f, 0.0f, 0.4f})
    for (float z : {-0.8f, 0.0f, 0.8f}) EXPECT_EQ(groundAt(x, z), kWhite);
}

TEST_F(CarDrawTest, CarStandsOnAShadowTenPercentLargerThanItsFootprint) {
  drawFleetOf(car_);
  EXPECT_EQ(groundAt(0, 0), kRed);
  EXPECT_EQ(groundAt(0, 0.8f), kBlack);
  EXPECT_EQ(groundAt(0.47f, 0.5f), kBlack);  // beyond the footprint, inside the shadow
  EXPECT_EQ(groundAt(-0.47f, -0.95f), kBlack);
  EXPECT_EQ(groundAt(0.53f, 0), kWhite);
  EXPECT_EQ(groundAt(0, 1.05f), kWhite);
  expectStateAfterwards();
}

TEST_F(CarDrawTest, CarIsPlacedAtItsScaledPositionAndTurnedByItsHeading) {
  car_.position = {2.0f, 0.0f, -1.0f};  // world (1, -0.5) at a car scale of 0.5
  car_.orientation.y = 90.0f;
  drawFleetOf(car_);
  EXPECT_EQ(groundAt(1, -0.5f), kRed);
  EXPECT_EQ(groundAt(1.8f, -0.5f), kBlack);  // the long side now lies along x
  EXPECT_EQ(groundAt(1, -1.2f), kWhite);
  EXPECT_EQ(groundAt(0, 0), kWhite);
}

TEST_F(CarDrawTest, FleetDrawsTrailsThenEveryCarInItsOwnPaint) {
  RenderedWorld world;
  world.carScale = 0.5f;
  world.shadowTexture = shadow_;
  // Paint jobs red, green, red: grouped by paint, each car still wears its own.
  type_->textures.resize(2);
  type_->textures[1].glName = solidTexture(0, 255, 0);
  for (const auto& [x, paint] : {std::pair{-2.0f, 0}, std::pair{0.0f, 1}, std::pair{2.0f, 0}}) {
    Car car;
    car.model = cloneCarSkeleton(*type_->skeleton);
    car.carType = type_.get();
    car.state = Driving;
    car.paintJob = paint;
    car.position = {x, 0, 0};
    world.cars.push_back(std::move(car));
  }
  world.cars.push_back(Car{});  // waiting, without a model
  world.trails.resize(1);
  world.trails[0].active = true;
  world.trails[0].lastSection = 1;
  world.trails[0].sections[0] = across(-1.5f, -1.5f);
  world.trails[0].sections[1] = across(-1.5f, 1.5f);
  world.trails[0].alpha[0] = world.trails[0].alpha[1] = 1.0f;
  drawCarsAndTrails(world);
  EXPECT_EQ(groundAt(-1, 0), kRed);
  EXPECT_EQ(groundAt(0, 0), 0x00ff00ffu);
  EXPECT_EQ(groundAt(1, 0), kRed);
  EXPECT_EQ(groundAt(-1.5f, -1.2f), kBlack);
  EXPECT_EQ(groundAt(0, 0.8f), kBlack);
  world.cars.clear();
}

}  // namespace
}  // namespace skid
