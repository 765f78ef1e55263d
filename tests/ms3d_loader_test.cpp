// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "formats/pack_reader.h"
#include "platform/seam/messages.h"
#include "formats/ms3d_model.h"
#include "support/corpus.h"
#include "support/message_recorder.h"
#include "support/ms3d_builder.h"
#include "formats/ms3d_writer.h"
#include "support/pack_builder.h"
#include "support/temp_files.h"

namespace skid {
namespace {

using testing::addGroup;
using testing::addSquare;
using testing::copyName;
using testing::makeJoint;
using testing::MessageRecorder;
using testing::ShownMessage;
using Bytes = std::vector<std::uint8_t>;

const ShownMessage kNotValid{"Not a valid MS3D file!", "Error!"};

// Two joints with keyframes, a material, a jointed and an unjointed group.
Ms3dModel sampleModel() {
  Ms3dModel model;
  model.joints.push_back(makeJoint("root", "", {1, 2, 3}, {0.1f, 0.2f, 0.3f}));
  model.joints.push_back(makeJoint("wheel", "root", {0, 0, 1}));
  model.joints[0].rotationKeys = {{0.5f, {1, 2, 3}}};
  model.joints[1].positionKeys = {{0.25f, {4, 5, 6}}, {1.0f, {7, 8, 9}}};
  model.joints[1].flags = 8;

  Ms3dMaterial paint;
  copyName(paint.name, "Paint");
  std::strcpy(paint.texture, ".\\paint.tga");
  std::strcpy(paint.alphaMap, "alpha.tga");
  paint.diffuse[0] = 0.8f;
  paint.emissive[3] = 1.0f;
  paint.shininess = 12;
  paint.transparency = 0.84f;
  paint.mode = 0x80;
  model.materials.push_back(paint);

  addGroup(model, 0);
  addGroup(model, -1);
  addSquare(model, 0, 0, 0, 1, 1);
  addSquare(model, 1, 3, 0, 1, -1);
  model.vertices[2].flags = 2;
  model.vertices[2].referenceCount = 6;
  model.triangles[1].smoothingGroup = 3;
  model.triangles[1].flags = 0x20;
  model.framesPerSecond = 24;
  model.totalFrames = 30;
  return model;
}

struct LoadResult {
  bool loaded;
  Ms3dModel model;
  std::vector<ShownMessage> messages;
  std::streamoff endPosition;  // where the stream stopped
};

// Loads as the saver's pack loaders do, which tell the user of a refused model.
LoadResult load(const Bytes& file, std::uint64_t entrySize) {
  MessageRecorder recorder;
  std::istringstream stream(std::string(file.begin(), file.end()));
  LoadResult result;
  result.loaded = loadMs3d(result.model, stream, entrySize);
  if (!result.loaded) platform::showError(UserMessage::NotValidMs3dFile);
  result.messages = recorder.messages();
  result.endPosition = stream.tellg();
  return result;
}

LoadResult load(const Bytes& file) { return load(file, file.size()); }

void expectRefused(const LoadResult& result, const std::string& what) {
  EXPECT_FALSE(result.loaded) << what;
  EXPECT_EQ(result.messages, std::vector<ShownMessage>{kNotValid}) << what;
  EXPECT_TRUE(result.model.vertices.empty() && result.model.triangles.empty() && result.model.groups.empty() &&
              result.model.materials.empty() && result.model.joints.empty())
      << what;
}

TEST(Ms3dLoaderTest, ReadsEveryFieldBackAsWritten) {
  const Bytes file = encodeMs3d(sampleModel());
  const LoadResult result = load(file);
  ASSERT_TRUE(result.loaded);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(encodeMs3d(result.model), file);

  const Ms3dModel& model = result.model;
  ASSERT_EQ(model.joints.size(), 2u);
  EXPECT_STREQ(model.joints[1].parentName, "root");
  EXPECT_FLOAT_EQ(model.joints[0].rotation[2], 0.3f);
  EXPECT_FLOAT_EQ(model.joints[1].positionKeys[1].value[2], 9.0f);
  EXPECT_EQ(model.vertices[4].jointIndex, -1);   // read as signed
  EXPECT_EQ(model.groups[1].materialIndex, -1);  // read as signed
  EXPECT_EQ(model.vertices[2].referenceCount, 6);
  EXPECT_FLOAT_EQ(model.materials[0].transparency, 0.84f);
  EXPECT_EQ(model.totalFrames, 30);
  EXPECT_FLOAT_EQ(model.framesPerSecond, 24.0f);
  EXPECT_TRUE(model.bindJoints.empty());
}

TEST(Ms3dLoaderTest, AModelWithoutJointsReadsBackAsWritten) {
  Ms3dModel unjointed = sampleModel();
  unjointed.joints.clear();
  for (Ms3dVertex& vertex : unjointed.vertices) vertex.jointIndex = -1;
  const Bytes file = encodeMs3d(unjointed);
  const LoadResult result = load(file);
  ASSERT_TRUE(result.loaded);
  EXPECT_TRUE(result.model.joints.empty());
  EXPECT_EQ(result.model.triangles.size(), unjointed.triangles.size());
  EXPECT_EQ(encodeMs3d(result.model), file);
}

TEST(Ms3dLoaderTest, VersionsThreeAndFourLoadAlikeAndNoOthers) {
  const LoadResult four = load(encodeMs3d(sampleModel(), 4));
  const LoadResult three = load(encodeMs3d(sampleModel(), 3));
  ASSERT_TRUE(four.loaded);
  ASSERT_TRUE(three.loaded);
  EXPECT_EQ(encodeMs3d(three.model), encodeMs3d(four.model));
  for (std::int32_t version : {2, 5, 0, -1, 0x100 | 4}) {
    const LoadResult result = load(encodeMs3d(sampleModel(), version));
    expectRefused(result, "version " + std::to_string(version));
    EXPECT_EQ(result.endPosition, 14) << "nothing read after the header";
  }
}

TEST(Ms3dLoaderTest, IdentifierMustMatchInAllTenBytes) {
  for (std::size_t at = 0; at < 10; ++at) {
    Bytes file = encodeMs3d(sampleModel());
    file[at] = static_cast<std::uint8_t>(file[at] ^ 0x20);
    expectRefused(load(file), "identifier byte " + std::to_string(at));
  }
}

TEST(Ms3dLoaderTest, TrailingSectionsAreLeftUnread) {
  Bytes file = encodeMs3d(sampleModel());
  const std::streamoff modelEnd = static_cast<std::streamoff>(file.size());
  const Bytes trailer = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
  file.insert(file.end(), trailer.begin(), trailer.end());
  const LoadResult result = load(file);
  ASSERT_TRUE(result.loaded);
  EXPECT_EQ(result.endPosition, modelEnd);
}

// The smallest layouts, byte for byte: each count alone when it is 0.
TEST(Ms3dLoaderTest, SectionSizesFollowTheFileLayout) {
  Ms3dModel empty;
  EXPECT_EQ(encodeMs3d(empty).size(), 14u + 2 + 2 + 2 + 2 + 12 + 2);
  EXPECT_TRUE(load(encodeMs3d(empty)).loaded);

  Ms3dModel emptyGroup;
  emptyGroup.materials.resize(1);
  addGroup(emptyGroup, 0);
  const Bytes groupFile = encodeMs3d(emptyGroup);
  EXPECT_EQ(groupFile.size(), 36u + 35 + 1 + 361);
  const LoadResult group = load(groupFile);
  ASSERT_TRUE(group.loaded);
  EXPECT_TRUE(group.model.groups[0].triangleIndices.empty());
  EXPECT_EQ(group.model.groups[0].materialIndex, 0);

  Ms3dModel oneJoint;
  oneJoint.joints.push_back(makeJoint("only", "", {1, 2, 3}));
  const Bytes jointFile = encodeMs3d(oneJoint);
  EXPECT_EQ(jointFile.size(), 36u + 93);
  EXPECT_TRUE(load(jointFile).loaded);
  expectRefused(load(jointFile, jointFile.size() - 1), "joint cut by its entry");
}

TEST(Ms3dLoaderTest, AModelThatEndsEarlyIsRefusedAtEveryCut) {
  const Bytes file = encodeMs3d(sampleModel());
  for (std::size_t length = 0; length < file.size(); ++length) {
    expectRefused(load(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length))),
                  "file of " + std::to_string(length) + " bytes");
    // The same bytes followed by more stream than the entry owns.
    const LoadResult result = load(file, length);
    expectRefused(result, "entry of " + std::to_string(length) + " bytes");
    EXPECT_LE(result.endPosition, static_cast<std::streamoff>(length));
  }
}

// Indexes that would make later stages read outside an array, and the legal
// special values beside them.
struct IndexCase {
  const char* name;
  std::function<void(Ms3dModel&)> change;
  bool loads;
};

class Ms3dIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(Ms3dIndexTest, RefusesIndexesOutsideTheModel) {
  Ms3dModel model = sampleModel();
  GetParam().change(model);
  const LoadResult result = load(encodeMs3d(model));
  if (GetParam().loads)
    EXPECT_TRUE(result.loaded);
  else
    expectRefused(result, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ms3dIndexTest,
    ::testing::Values(
        IndexCase{"TriangleVertexAtCount", [](Ms3dModel& m) { m.triangles[0].vertexIndices[2] = 8; }, false},
        IndexCase{"TriangleVertexLast", [](Ms3dModel& m) { m.triangles[0].vertexIndices[2] = 7; }, true},
        IndexCase{"TriangleGroupAtCount", [](Ms3dModel& m) { m.triangles[3].groupIndex = 2; }, false},
        IndexCase{"GroupTriangleAtCount", [](Ms3dModel& m) { m.groups[1].triangleIndices.push_back(4); }, false},
        IndexCase{"GroupMaterialAtCount", [](Ms3dModel& m) { m.groups[0].materialIndex = 1; }, false},
        IndexCase{"GroupMaterialMinusTwo", [](Ms3dModel& m) { m.groups[0].materialIndex = -2; }, false},
        IndexCase{"GroupMaterialNone", [](Ms3dModel& m) { m.groups[0].materialIndex = -1; }, true},
        IndexCase{"VertexJointAtCount", [](Ms3dModel& m) { m.vertices[0].jointIndex = 2; }, false},
        IndexCase{"VertexJointMinusTwo", [](Ms3dModel& m) { m.vertices[0].jointIndex = -2; }, false},
        IndexCase{"VertexJointNone", [](Ms3dModel& m) { m.vertices[0].jointIndex = -1; }, true},
        IndexCase{"ParentAfterItsChild", [](Ms3dModel& m) { std::swap(m.joints[0], m.joints[1]); }, false},
        IndexCase{"ParentIsItself", [](Ms3dModel& m) { copyName(m.joints[0].parentName, "root"); }, false},
        IndexCase{"ParentNamedButMissing", [](Ms3dModel& m) { copyName(m.joints[1].parentName, "nobody"); }, true},
        IndexCase{"NameOfAll32Bytes",
                  [](Ms3dModel& m) {
                    std::memset(m.joints[0].name, 'j', 32);
                    std::memset(m.joints[1].parentName, 'j', 32);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ms3dLoaderTest, CountsLargerThanTheEntryAreRefusedBeforeAllocating) {
  Bytes counts = encodeMs3d(Ms3dModel{});
  counts[14] = counts[15] = 0xff;  // 65535 vertices in a 36-byte file
  expectRefused(load(counts), "vertex count");

  Ms3dModel keyed;
  keyed.joints.push_back(makeJoint("only", "", {}));
  Bytes keys = encodeMs3d(keyed);
  keys[keys.size() - 4] = keys[keys.size() - 3] = 0xff;  // 65535 rotation keys
  expectRefused(load(keys), "keyframe count");
}

TEST(Ms3dLoaderTest, ReadsInPlaceFromEntryZeroOfAPack) {
  testing::CarPackLayout layout;
  layout.entries = {{encodeMs3d(sampleModel()), 0, 0}, {Bytes(64, 0xee), TgaImage, 0}};
  CarPackReader reader;
  ASSERT_TRUE(reader.open(testing::writeTempFile("model.car", testing::buildCarPack(layout))));
  ASSERT_TRUE(reader.seekToEntry(0));
  MessageRecorder recorder;
  Ms3dModel model;
  ASSERT_TRUE(loadMs3d(model, reader.stream(), reader.entries()[0].size));
  EXPECT_EQ(model.triangles.size(), 4u);
}

// Models from the corpus nobody here wrote.
struct CorpusModel {
  const char* file;
  std::size_t vertices, triangles, groups, materials, joints, rotationKeys, positionKeys;
  float framesPerSecond;
  std::int32_t totalFrames;
  std::streamoff jointsEnd;
};

class Ms3dCorpusTest : public ::testing::TestWithParam<CorpusModel> {};

LoadResult loadCorpusFile(const std::string& name) {
  std::ifstream in(testing::corpusFile("ms3d/" + name), std::ios::binary);
  return load(Bytes(std::istreambuf_iterator<char>(in), {}));
}

TEST_P(Ms3dCorpusTest, LoadsWithTheExpectedCounts) {
  const CorpusModel& c = GetParam();
  SKIP_WITHOUT_CORPUS_FILE(std::string("ms3d/") + c.file);
  const LoadResult result = loadCorpusFile(c.file);
  ASSERT_TRUE(result.loaded);
  const Ms3dModel& model = result.model;
  EXPECT_EQ(model.vertices.size(), c.vertices);
  EXPECT_EQ(model.triangles.size(), c.triangles);
  EXPECT_EQ(model.groups.size(), c.groups);
  EXPECT_EQ(model.materials.size(), c.materials);
  EXPECT_EQ(model.joints.size(), c.joints);
  std::size_t rotationKeys = 0, positionKeys = 0;
  for (const Ms3dJoint& joint : model.joints) {
    rotationKeys += joint.rotationKeys.size();
    positionKeys += joint.positionKeys.size();
  }
  EXPECT_EQ(rotationKeys, c.rotationKeys);
  EXPECT_EQ(positionKeys, c.positionKeys);
  EXPECT_FLOAT_EQ(model.framesPerSecond, c.framesPerSecond);
  EXPECT_EQ(model.totalFrames, c.totalFrames);
  EXPECT_EQ(result.endPosition, c.jointsEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Ms3dCorpusTest,
    ::testing::Values(CorpusModel{"nehe/Model.ms3d", 40, 76, 1, 2, 9, 21, 21, 24, 24, 8375},
                      CorpusModel{"assimp/jeep1.ms3d", 1190, 2032, 7, 1, 0, 0, 0, 1, 1, 164803},
                      CorpusModel{"assimp/Wuson.ms3d", 2117, 3732, 1, 0, 0, 0, 0, 24, 30, 300531},
                      CorpusModel{"assimp/twospheres_withmats.ms3d", 124, 240, 2, 2, 0, 0, 0, 24, 30, 19970},
                      CorpusModel{"angle3d/ninja.ms3d", 839, 1007, 2, 2, 28, 1880, 1880, 25, 300, 148683},
                      CorpusModel{"angle3d/animated_cylinder.ms3d", 86, 168, 1, 0, 3, 15, 15, 24, 300, 14217},
                      CorpusModel{"glscene/Woman4.ms3d", 1789, 3450, 10, 2, 31, 66123, 3123, 15, 2133, 1387172},
                      CorpusModel{"glscene/Box.ms3d", 8, 12, 2, 0, 0, 0, 0, 24, 30, 1092},
                      CorpusModel{"glscene/Chair.ms3d", 612, 1052, 11, 1, 0, 0, 0, 15, 1, 85717}),
    [](const auto& info) {
      std::string name = std::filesystem::path(info.param.file).stem().string();
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(Ms3dCorpusDetailTest, NamesPathsAndSignedIndexesAsStored) {
  for (const char* file : {"nehe/Model.ms3d", "assimp/jeep1.ms3d", "angle3d/ninja.ms3d",
                           "assimp/twospheres_withmats.ms3d", "glscene/Chair.ms3d"})
    SKIP_WITHOUT_CORPUS_FILE(std::string("ms3d/") + file);
  const LoadResult nehe = loadCorpusFile("nehe/Model.ms3d");
  ASSERT_TRUE(nehe.loaded);
  EXPECT_STREQ(nehe.model.materials[0].name, "Material01");
  EXPECT_STREQ(nehe.model.materials[0].texture, "data/Wood.bmp");
  EXPECT_STREQ(nehe.model.materials[1].name, "");

  const LoadResult jeep = loadCorpusFile("assimp/jeep1.ms3d");
  ASSERT_TRUE(jeep.loaded);
  const char* groups[] = {"frw", "rrw", "flw", "rlw"};
  for (int g = 0; g < 4; ++g) {
    EXPECT_STREQ(jeep.model.groups[g].name, groups[g]);
    EXPECT_EQ(jeep.model.groups[g].triangleIndices.size(), 192u);
  }
  EXPECT_STREQ(jeep.model.materials[0].texture, ".\\jeep1.jpg");
  EXPECT_EQ(jeep.model.vertices[0].jointIndex, -1);

  const LoadResult ninja = loadCorpusFile("angle3d/ninja.ms3d");
  ASSERT_TRUE(ninja.loaded);
  EXPECT_STREQ(ninja.model.joints.front().name, "Joint1");
  EXPECT_STREQ(ninja.model.joints.front().parentName, "");
  EXPECT_STREQ(ninja.model.joints.back().name, "Joint27Lol");

  const LoadResult spheres = loadCorpusFile("assimp/twospheres_withmats.ms3d");
  ASSERT_TRUE(spheres.loaded);
  EXPECT_EQ(spheres.model.groups[0].materialIndex, 1);
  EXPECT_NEAR(spheres.model.materials[1].transparency, 0.84f, 1e-6);

  const LoadResult chair = loadCorpusFile("glscene/Chair.ms3d");
  ASSERT_TRUE(chair.loaded);
  EXPECT_STREQ(chair.model.materials[0].texture, "Chair.tga");
  for (std::size_t g = 5; g < 11; ++g) EXPECT_EQ(chair.model.groups[g].materialIndex, -1) << g;
}

TEST(Ms3dCorpusDetailTest, MaterialIndexPastTheMaterialsIsRefused) {
  SKIP_WITHOUT_CORPUS_FILE("ms3d/assimp/invalid/InvalidMaterialIndex.ms3d");
  expectRefused(loadCorpusFile("assimp/invalid/InvalidMaterialIndex.ms3d"), "InvalidMaterialIndex.ms3d");
}

TEST(ShowErrorAndQuitTest, ShowsTheTextCaptionedErrorThenAsksToQuit) {
  MessageRecorder recorder;
  platform::showErrorAndQuit(UserMessage::NotValidMs3dFile);
  EXPECT_EQ(recorder.messages(), (std::vector<ShownMessage>{{"Not a valid MS3D file!", "Error!"}}));
  EXPECT_TRUE(processState().quit.posted());
  EXPECT_EQ(processState().quit.exitCode(), 0);
}

}  // namespace
}  // namespace skid
