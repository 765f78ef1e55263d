// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <numbers>

#include "sim/car_skeleton.h"
#include "formats/model_check.h"
#include "support/ms3d_builder.h"

namespace skid {
namespace {

using testing::addCarSkeleton;
using testing::addGroup;
using testing::addTriangle;
using testing::addVertex;
using testing::makeJoint;

// Prepares small hand-built models and checks the results against positions worked out by hand.
// Preparation resolves parents by name, builds the bind joints and moves vertices and normals into
// the space of their joints; scaling is a separate step that changes lengths and leaves angles,
// times and normals alone. The last test covers the checks that find a model unfit for use, which
// return nothing when the model is sound. Positions are compared within a small tolerance because
// rotations bring rounding.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

Vec3 positionOf(const Ms3dVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

TEST(PrepareJoints, MovesVerticesIntoTheSpaceOfTheirJoint) {
  Ms3dModel model;
  model.joints.push_back(makeJoint("root", "", {1, 0, 0}));
  // A quarter turn about y: the child's x axis points along -z of the model.
  model.joints.push_back(makeJoint("wheel", "root", {0, 0, 2}, {0, float(std::numbers::pi / 2), 0}));
  addVertex(model, {1, 2, 3}, 0);
  // The wheel sits at (1, 0, 2), the root's place plus its own offset. This vertex is 1 below that
  // in z, which is the wheel's x axis after the quarter turn.
  addVertex(model, {1, 0, 1}, 1);  // one unit along the wheel's x axis
  addVertex(model, {5, 6, 7}, -1);
  const std::uint8_t group = addGroup(model);
  // The first corner uses the wheel's vertex and the second the one without a joint, so both kinds
  // of normal are tested by one triangle.
  Ms3dTriangle& triangle = addTriangle(model, group, {1, 2, 0});
  triangle.normals[0][0] = 0.0f, triangle.normals[0][2] = -1.0f;  // the wheel's x axis

  prepareJoints(model);

  // The root is not turned, so its place is simply taken off: (1, 2, 3) less (1, 0, 0).
  expectNear(positionOf(model.vertices[0]), {0, 2, 3});
  expectNear(positionOf(model.vertices[1]), {1, 0, 0});
  expectNear(positionOf(model.vertices[2]), {5, 6, 7});
  expectNear({triangle.normals[0][0], triangle.normals[0][1], triangle.normals[0][2]}, {1, 0, 0});
  EXPECT_EQ(triangle.normals[1][2], 1.0f) << "a jointless corner keeps its normal";
  // The joint went in with half pi radians, so preparation itself converts the angle.
  EXPECT_NEAR(model.joints[1].rotation[1], 90.0f, 1e-4f) << "file joints are left in degrees";
  EXPECT_NEAR(model.bindJoints[1].localRotation.y, 90.0f, 1e-4f);
  // The origin of the wheel's space lands on the wheel's place in the model.
  expectNear(transformPoint(model.bindJoints[1].absolute, {0, 0, 0}), {1, 0, 2});
}

TEST(PrepareJoints, ResolvesParentsByNameAmongEarlierJoints) {
  Ms3dModel model;
  model.joints.push_back(makeJoint("body", "", {}));
  model.joints.push_back(makeJoint("lost", "nobody", {}));
  model.joints.push_back(makeJoint("body", "", {}));  // a twin name
  model.joints.push_back(makeJoint("wheel", "body", {}));
  model.joints.push_back(makeJoint("Wheel", "BODY", {}));
  model.joints.push_back(makeJoint("self", "self", {}));
  model.joints.push_back(makeJoint("early", "late", {}));
  model.joints.push_back(makeJoint("late", "", {}));

  prepareJoints(model);

  // Only "wheel" finds a parent, and it is the first "body" at 0, not the twin at 2. "Wheel" fails
  // on letter case, "self" cannot name itself, and "early" names a joint that comes after it. A
  // name that is not resolved makes the joint a root.
  const std::int32_t expected[] = {-1, -1, -1, 0, -1, -1, -1, -1};
  ASSERT_EQ(model.bindJoints.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(model.bindJoints[i].parent, expected[i]) << i;
}

TEST(PrepareJoints, LeavesAModelWithoutJointsAlone) {
  Ms3dModel model;
  addVertex(model, {1, 2, 3}, -1);
  prepareJoints(model);
  EXPECT_TRUE(model.bindJoints.empty());
  expectNear(positionOf(model.vertices[0]), {1, 2, 3});
}

TEST(ScaleModel, ScalesPositionsOnly) {
  Ms3dModel model;
  model.joints.push_back(makeJoint("root", "", {1, 2, 3}, {0.5f, 0, 0}));
  // Both kinds of key get the same values, so scaling the wrong kind would show.
  model.joints[0].positionKeys.push_back({0.25f, {1, -1, 2}});
  model.joints[0].rotationKeys.push_back({0.25f, {1, -1, 2}});
  addVertex(model, {1, 2, 3}, 0);
  const std::uint8_t group = addGroup(model);
  addTriangle(model, group, {0, 0, 0});

  // A factor of 1 must change nothing, so the next call still starts from the original positions.
  scaleModel(model, 1.0f);
  expectNear(positionOf(model.vertices[0]), {1, 2, 3});

  scaleModel(model, 500.0f);
  expectNear(positionOf(model.vertices[0]), {500, 1000, 1500});
  const Ms3dJoint& joint = model.joints[0];
  expectNear({joint.position[0], joint.position[1], joint.position[2]}, {500, 1000, 1500});
  expectNear({joint.positionKeys[0].value[0], joint.positionKeys[0].value[1], joint.positionKeys[0].value[2]},
             {500, -500, 1000});
  // The time of a key is no length and keeps its value.
  EXPECT_EQ(joint.positionKeys[0].time, 0.25f);
  expectNear({joint.rotationKeys[0].value[0], joint.rotationKeys[0].value[1], joint.rotationKeys[0].value[2]},
             {1, -1, 2});
  EXPECT_EQ(joint.rotation[0], 0.5f);
  EXPECT_EQ(model.triangles[0].normals[0][2], 1.0f);
}

TEST(ModelCheck, FindsIndexesOutsideTheModelAndCarsWithoutTheirJoints) {
  Ms3dModel model;
  addCarSkeleton(model);
  const std::uint8_t group = addGroup(model);
  // Three vertices get the indexes 0 to 2. Joint 11 is the last a car skeleton of twelve has, and
  // -1 stands for no joint, so both ends of the range are accepted.
  addTriangle(model, group,
              {addVertex(model, {0, 0, 0}, 11), addVertex(model, {1, 0, 0}, -1), addVertex(model, {0, 1, 0}, 3)});
  EXPECT_EQ(findMeshFault(model), std::nullopt);
  EXPECT_EQ(findCarModelFault(model), std::nullopt);

  // Each fault is put into its own copy of the sound model, so no check can be answered by another
  // fault.
  Ms3dModel beyondVertices = model;
  // The first index past the three vertices, to catch a limit that is off by one.
  beyondVertices.triangles[0].vertexIndices[2] = 3;
  EXPECT_EQ(findMeshFault(beyondVertices), UserMessage::TriangleUsesMissingVertex);
  Ms3dModel beyondTriangles = model;
  // With one triangle in the model, 1 is the first index past the end.
  beyondTriangles.groups[0].triangleIndices.push_back(1);
  EXPECT_EQ(findMeshFault(beyondTriangles), UserMessage::GroupUsesMissingTriangle);
  Ms3dModel elevenJoints = model;
  // One joint short of the twelve a car needs.
  elevenJoints.joints.resize(11);
  EXPECT_EQ(findCarModelFault(elevenJoints), UserMessage::TooFewCarJoints);
}

}  // namespace
}  // namespace skid
