// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstring>

#include "render/texture.h"
#include "platform/seam/gl.h"
#include "render/car_model.h"
#include "sim/car_skeleton.h"
#include "support/gl_feedback.h"
#include "support/gl_fixture.h"
#include "support/ms3d_builder.h"

namespace skid {
namespace {

using testing::addCarSkeleton;
using testing::addGroup;
using testing::addSquare;
using testing::addTriangle;
using testing::addVertex;
using testing::captureFeedback;
using testing::FeedbackVertex;
using testing::makeJoint;

bool sameMatrix(const Matrix4& a, const Matrix4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// One unit of model space is one pixel; x and y map to the window at +32, and z
// to the depth 0.5 - z / 200.
class CarModelTest : public testing::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-32, 32, -32, 32, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
  }
  static void expectWindowPoint(const FeedbackVertex& v, Vec3 model) {
    EXPECT_NEAR(v.x, model.x + 32, 1e-3f);
    EXPECT_NEAR(v.y, model.y + 32, 1e-3f);
    EXPECT_NEAR(v.z, 0.5f - model.z / 200, 1e-4f);
  }
};

TEST_F(CarModelTest, DrawsEachGroupUnderItsJointWithFlippedT) {
  Ms3dModel model;
  model.joints.push_back(makeJoint("root", "", {1, 0, 0}));
  model.joints.push_back(makeJoint("wheel", "root", {0, 5, 0}));
  const std::uint8_t body = addGroup(model);
  Ms3dTriangle& triangle = addTriangle(
      model, body, {addVertex(model, {1, 2, 3}, 0), addVertex(model, {4, 2, 3}, 0), addVertex(model, {1, 6, 3}, -1)});
  triangle.s[0] = 0.5f;
  triangle.t[0] = 0.25f;
  const std::uint8_t loose = addGroup(model);  // first vertex without a joint: never drawn on a car
  addTriangle(model, loose, {addVertex(model, {9, 9, 9}, -1), 0, 1});
  const std::uint8_t wheel = addGroup(model);
  addTriangle(model, wheel, {addVertex(model, {-2, 5, 0}, 1), 0, 1});
  addGroup(model);                            // no triangles
  const std::uint8_t roof = addGroup(model);  // on the body's joint again, after the wheel
  addTriangle(model, roof, {addVertex(model, {7, 7, 7}, 0), 0, 1});
  prepareJoints(model);

  const std::unique_ptr<CarModel> car = buildCarModel(model);
  const std::unique_ptr<CarSkeleton> pose = buildCarSkeleton(model);
  ASSERT_TRUE(car);
  EXPECT_EQ(car->groupCount(), 5);
  EXPECT_EQ(car->groupJoint, (std::vector<std::int32_t>{0, -1, 1, -1, 0}));
  ASSERT_EQ(car->jointLists.size(), 2u);
  EXPECT_NE(car->jointLists[0], car->jointLists[1]);
  // Bounds over the joint-space positions: (0, 2, 3), (3, 2, 3), (1, 6, 3), (9, 9, 9), (-3, 0, 0), (6, 7, 7).
  EXPECT_TRUE(equals(pose->boundsMin, {-3, 0, 0}));
  EXPECT_TRUE(equals(pose->boundsMax, {9, 9, 9}));

  const std::vector<FeedbackVertex> drawn = captureFeedback([&] { drawCarModel(*car, *pose); });
  ASSERT_EQ(drawn.size(), 9u) << "the body, roof and wheel triangles, not the jointless group";
  expectWindowPoint(drawn[0], {1, 2, 3});
  EXPECT_FLOAT_EQ(drawn[0].s, 0.5f);
  EXPECT_FLOAT_EQ(drawn[0].t, 0.75f);
  EXPECT_FLOAT_EQ(drawn[2].t, 0.0f);
  expectWindowPoint(drawn[3], {7, 7, 7});   // the body's joint draws all its groups first
  expectWindowPoint(drawn[6], {-2, 5, 0});  // the wheel's own vertex, under root and wheel
}

TEST_F(CarModelTest, UpdateReachesEveryDescendantOfADirtyJointInOneCall) {
  Ms3dModel model;
  addCarSkeleton(model);
  prepareJoints(model);
  const std::unique_ptr<CarSkeleton> carTemplate = buildCarSkeleton(model);
  std::unique_ptr<CarSkeleton> car = cloneCarSkeleton(*carTemplate);
  updateJoints(*car);
  std::vector<Matrix4> before;
  for (const ModelJoint& joint : car->joints) before.push_back(joint.absolute);

  ModelJoint& body = car->joints[11];
  body.animRotation = {0, 30, 0};
  body.animQuaternion = quaternionFromEulerDegrees(0, 30, 0);
  body.animMatrix.setRotation(matrixFromQuaternion(body.animQuaternion));
  car->dirty[11] = 1;
  updateJoints(*car);

  for (int j = 0; j <= 10; ++j) EXPECT_TRUE(sameMatrix(car->joints[j].absolute, before[j])) << j;
  for (int j = 11; j <= 13; ++j) EXPECT_FALSE(sameMatrix(car->joints[j].absolute, before[j])) << j;
  // The aerial sits 1 along z from the roof, which sits 1 above the body; a turn
  // of the body by 30 degrees about y swings the aerial's origin around the body.
  const Vec3 aerial = transformPoint(car->joints[13].absolute, {0, 0, 0});
  EXPECT_NEAR(aerial.x, 0.5f, 1e-5f);
  EXPECT_NEAR(aerial.y, 2.0f, 1e-5f);
  EXPECT_NEAR(aerial.z, 0.8660254f, 1e-5f);
  EXPECT_EQ(car->dirty, std::vector<std::uint8_t>(14, 0));

  std::vector<Matrix4> settled;
  for (const ModelJoint& joint : car->joints) settled.push_back(joint.absolute);
  updateJoints(*car);
  for (int j = 0; j < 14; ++j) EXPECT_TRUE(sameMatrix(car->joints[j].absolute, settled[j])) << j;
  EXPECT_TRUE(sameMatrix(carTemplate->joints[13].absolute, before[13])) << "the template keeps its pose";
}

TEST_F(CarModelTest, CopiesTakeTheBindPoseAndTheListsGoWithTheModel) {
  Ms3dModel model;
  addCarSkeleton(model);
  addSquare(model, addGroup(model), 0, 0, 1, 11);
  prepareJoints(model);
  std::unique_ptr<CarModel> drawn = buildCarModel(model);
  ASSERT_TRUE(drawn);
  const std::unique_ptr<CarSkeleton> carTemplate = buildCarSkeleton(model);
  const std::unique_ptr<CarSkeleton> car = cloneCarSkeleton(*carTemplate);
  const GLuint list = drawn->jointLists[11];

  EXPECT_TRUE(equals(car->boundsMax, carTemplate->boundsMax));
  EXPECT_EQ(car->dirty, std::vector<std::uint8_t>(14, 1));
  EXPECT_EQ(car->joints[13].parent, 12);
  EXPECT_TRUE(sameMatrix(car->joints[13].absolute, carTemplate->joints[13].absolute));

  EXPECT_EQ(glIsList(list), GL_TRUE);
  drawn.reset();
  EXPECT_EQ(glIsList(list), GL_FALSE);
}

Texture solidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Texture texture;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const std::uint8_t pixel[3] = {r, g, b};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, pixel);
  texture.glName = name;
  return texture;
}

std::uint32_t pixelAt(int x, int y) {
  std::uint8_t rgba[4] = {};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
}

TEST_F(CarModelTest, TexturedModelBindsTheTextureOfEachGroupsMaterialOrNone) {
  Ms3dModel model;
  addSquare(model, addGroup(model, 0), -20, 0, 5, -1);
  addSquare(model, addGroup(model, 1), -5, 0, 5, -1);
  addSquare(model, addGroup(model, -1), 10, 0, 5, -1);
  addSquare(model, addGroup(model, 2), 25, 0, 5, -1);  // beyond the two textures
  std::vector<Texture> textures;
  textures.push_back(solidTexture(255, 0, 0));
  textures.push_back(solidTexture(0, 0, 255));

  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawTexturedModel(model, &textures);
  glFinish();

  EXPECT_EQ(pixelAt(32 - 20, 32), 0xff0000u);
  EXPECT_EQ(pixelAt(32 - 5, 32), 0x0000ffu);
  EXPECT_EQ(pixelAt(32 + 10, 32), 0xffffffu) << "no material: texture 0, the plain colour";
  EXPECT_EQ(pixelAt(32 + 25, 32), 0xffffffu) << "a material without texture";
}

TEST_F(CarModelTest, UntexturedModelGeneratesCoordinatesForSphereMappedMaterials) {
  Ms3dModel model;
  model.materials.resize(2);
  model.materials[1].mode = 0x80;
  const std::uint8_t plain = addGroup(model, 0);
  addTriangle(model, plain,
              {addVertex(model, {3, 4, 0}, -1), addVertex(model, {5, 4, 0}, -1), addVertex(model, {3, 6, 0}, -1)});
  const std::uint8_t shiny = addGroup(model, 1);
  addTriangle(model, shiny, {0, 1, 2});
  // Object-linear generation with the default planes gives s = x and t = y.
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  // Coordinates are generated only for a texture that can be sampled.
  const Texture texture = solidTexture(255, 255, 255);
  glEnable(GL_TEXTURE_2D);

  // Without a texture list the textured path draws untextured.
  const std::vector<FeedbackVertex> drawn = captureFeedback([&] { drawTexturedModel(model, nullptr); });
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_FLOAT_EQ(drawn[0].s, 0.0f);
  EXPECT_FLOAT_EQ(drawn[0].t, 1.0f);
  EXPECT_FLOAT_EQ(drawn[3].s, 3.0f);
  EXPECT_FLOAT_EQ(drawn[3].t, 4.0f);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_S), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_GEN_T), GL_FALSE);
}

}  // namespace
}  // namespace skid
