// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Real jointed models made with other tools: the bind pose built from their
// parent names must carry every vertex and normal moved into joint space back to
// where the file has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/car_skeleton.h"
#include "formats/ms3d_model.h"
#include "support/corpus.h"

namespace skid {
namespace {

// Runs the joint preparation over models from files and undoes it to see that nothing was lost.
// Each model is loaded, copied as read, and then prepared, which links joints to their parents by
// name and moves vertices and normals into joint space. Applying the bind matrices to the result
// must give the copy again, within rounding.
class CorpusBindPose : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusBindPose, CarriesTheJointSpaceMeshBackToTheFile) {
  // The models are optional, so the test is skipped where they are not present.
  SKIP_WITHOUT_CORPUS_FILE(std::string("ms3d/") + GetParam());
  const std::string path = testing::corpusFile(std::string("ms3d/") + GetParam());
  std::ifstream in(path, std::ios::binary);
  Ms3dModel model;
  ASSERT_TRUE(loadMs3d(model, in, std::filesystem::file_size(path)));
  // Preparation overwrites positions and normals in place, so this copy is the only record of what
  // the file held.
  const Ms3dModel asRead = model;

  prepareJoints(model);

  ASSERT_EQ(model.bindJoints.size(), model.joints.size());
  std::size_t children = 0;
  for (std::size_t j = 0; j < model.joints.size(); ++j) {
    const std::int32_t parent = model.bindJoints[j].parent;
    if (parent < 0) {
      // A joint may be without a parent only if the file names none; a name that was not found
      // would show up here.
      EXPECT_EQ(asRead.joints[j].parentName[0], '\0') << "joint " << j << " lost its parent";
      continue;
    }
    ++children;
    EXPECT_EQ(std::string(model.joints[parent].name), std::string(model.joints[j].parentName));
  }
  // Without at least one linked joint the check of parents would pass with nothing tested.
  EXPECT_GT(children, 0u);

  for (std::size_t v = 0; v < model.vertices.size(); ++v) {
    const Ms3dVertex& vertex = model.vertices[v];
    const float* file = asRead.vertices[v].position;
    Vec3 back{vertex.position[0], vertex.position[1], vertex.position[2]};
    // A vertex with a negative index has no joint and must have stayed where it was.
    if (vertex.jointIndex >= 0) back = transformPoint(model.bindJoints[vertex.jointIndex].absolute, back);
    EXPECT_NEAR(back.x, file[0], 1e-3f) << "vertex " << v;
    EXPECT_NEAR(back.y, file[1], 1e-3f) << "vertex " << v;
    EXPECT_NEAR(back.z, file[2], 1e-3f) << "vertex " << v;
  }
  for (std::size_t t = 0; t < model.triangles.size(); ++t)
    for (int corner = 0; corner < 3; ++corner) {
      const float* n = model.triangles[t].normals[corner];
      const float* file = asRead.triangles[t].normals[corner];
      // A normal has no joint of its own and follows that of the vertex at its corner.
      const std::int8_t joint = model.vertices[model.triangles[t].vertexIndices[corner]].jointIndex;
      Vec3 back{n[0], n[1], n[2]};
      // Normals are directions, so they are turned but not shifted. Their size does not grow with
      // the model, which allows a tighter tolerance than for positions.
      if (joint >= 0) back = rotateVector(model.bindJoints[joint].absolute, back);
      EXPECT_NEAR(back.x, file[0], 1e-5f) << "triangle " << t;
      EXPECT_NEAR(back.y, file[1], 1e-5f) << "triangle " << t;
      EXPECT_NEAR(back.z, file[2], 1e-5f) << "triangle " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Jointed, CorpusBindPose,
                         ::testing::Values("angle3d/ninja.ms3d", "glscene/Woman4.ms3d", "nehe/Model.ms3d",
                                           "angle3d/animated_cylinder.ms3d"));

}  // namespace
}  // namespace skid
