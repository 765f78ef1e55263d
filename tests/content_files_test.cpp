// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The files the content generator writes read back through the saver's own
// decoders: TGA in all four forms, MS3D models, and the sky within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "car_design.h"
#include "car_geometry.h"
#include "formats/pack_reader.h"
#include "formats/tga.h"
#include "default_content.h"
#include "image_files.h"
#include "formats/ms3d_writer.h"
#include "formats/ms3d_model.h"
#include "sky.h"
#include "support/temp_files.h"
#include "formats/model_check.h"

namespace skid {
namespace {

using namespace content;

// Copies the bytes by range, so zeros inside a binary file do not cut the stream short.
std::istringstream streamOf(const std::vector<std::uint8_t>& bytes) {
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// Long runs, lone pixels and rows wider than one packet, with varying alpha.
content::Image testPicture() {
  // A run-length packet covers at most 128 pixels, so the run of 140 equal pixels needs more than
  // one, and so does the rest of a 300 pixel row. The casts to a byte wrap: at x = 140 the alpha
  // is 420 - 256 = 164.
  content::Image image(300, 5);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.at(x, y) = x < 140 ? rgb(10, 20 * y, 30) : Rgba{std::uint8_t(x), std::uint8_t(y), 7, std::uint8_t(x * 3)};
  return image;
}

TEST(ContentFilesTest, TgaInEveryFormDecodesToThePictureBottomRowFirst) {
  const content::Image image = testPicture();
  for (const auto& [bits, compression] :
       {std::pair{24, TgaCompression::None}, std::pair{24, TgaCompression::RunLength},
        std::pair{32, TgaCompression::None}, std::pair{32, TgaCompression::RunLength}}) {
    const std::vector<std::uint8_t> file = encodeTga(image, bits, compression);
    std::istringstream stream = streamOf(file);
    // Both skid and content have an Image, so the decoder's type has to be named in full.
    skid::Image decoded;
    TgaRefusal refusal;
    // Has to stop the test on failure, because the loops below index into the decoded pixels.
    ASSERT_TRUE(decodeTga(decoded, &stream, file.size(), refusal)) << bits;
    ASSERT_EQ(decoded.width, image.width());
    ASSERT_EQ(decoded.height, image.height());
    EXPECT_EQ(decoded.bitsPerPixel, bits);
    const int bytes = bits / 8;
    for (int row = 0; row < image.height(); ++row)
      for (int x = 0; x < image.width(); ++x) {
        // The source counts rows from the top and the decoder from the bottom: of 5 rows, decoded
        // row 0 is source row 4.
        const Rgba want = image.at(x, image.height() - 1 - row);
        // Rows are packed without padding. At 24 bits, row 1, x 2 starts at byte (300 + 2) * 3 =
        // 906.
        const std::uint8_t* got = &decoded.pixels[(std::size_t(row) * image.width() + x) * bytes];
        ASSERT_EQ(got[0], want.r) << bits << " bits at " << x << ", " << row;
        ASSERT_EQ(got[1], want.g);
        ASSERT_EQ(got[2], want.b);
        // The 24-bit form has no alpha byte, and got[3] would already be the next pixel's red, or
        // past the end at the last pixel.
        if (bytes == 4) {
          ASSERT_EQ(got[3], want.a);
        }
      }
    if (compression == TgaCompression::RunLength) {
      // An uncompressed file is an 18-byte header plus the pixels, 18 + 300 * 5 * 3 = 4518 bytes
      // at 24 bits. The run-length form must come out smaller, which shows that the runs were
      // really packed.
      EXPECT_LT(file.size(), 18u + image.width() * image.height() * bytes);
    }
  }
}

TEST(ContentFilesTest, BmpIsTwentyFourBitBottomUpWithPaddedRows) {
  content::Image image(3, 2, rgb(1, 2, 3));
  image.at(0, 1) = rgb(200, 100, 50);  // bottom-left
  const std::vector<std::uint8_t> file = encodeBmp(image);
  // Assembles a little-endian number byte by byte, so the check depends neither on the host's byte
  // order nor on alignment.
  const auto u32 = [&](std::size_t at) {
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24;
  };
  // Three pixels take 9 bytes and each row is padded to a multiple of 4, so 12. With 54 bytes of
  // headers the file has 54 + 24 = 78.
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(u32(2), file.size());
  EXPECT_EQ(u32(10), 54u);
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(u32(30), 0u);   // BI_RGB
  EXPECT_EQ(file[54], 50);  // first stored pixel: the bottom-left one, as B, G, R
  EXPECT_EQ(file[56], 200);
}

TEST(ContentFilesTest, Ms3dOfACarReadsBackFieldForFieldInVersionsThreeAndFour) {
  const Ms3dModel written = buildCarMesh(defaultCarDesigns().front()).model;
  // An empty text means the model fits the format. Checked first, so a later mismatch points at
  // the writer or the loader and not at the car.
  ASSERT_EQ(ms3dProblem(written), "");
  for (std::int32_t version : {3, 4}) {
    const std::vector<std::uint8_t> file = encodeMs3d(written, version);
    std::istringstream stream = streamOf(file);
    Ms3dModel read;
    ASSERT_TRUE(loadMs3d(read, stream, file.size()));
    // The loader must stop exactly at the end. A field of the wrong width in one version would
    // leave bytes over or run out early.
    EXPECT_EQ(stream.tellg(), std::streampos(file.size())) << "nothing left over";
    ASSERT_EQ(read.vertices.size(), written.vertices.size());
    ASSERT_EQ(read.triangles.size(), written.triangles.size());
    ASSERT_EQ(read.groups.size(), written.groups.size());
    ASSERT_EQ(read.joints.size(), written.joints.size());
    // Compares every 37th vertex as a sample. The fields have fixed widths, so a slip in the
    // layout would shift the later vertices as well.
    for (std::size_t i = 0; i < read.vertices.size(); i += 37) {
      EXPECT_EQ(read.vertices[i].jointIndex, written.vertices[i].jointIndex);
      EXPECT_EQ(read.vertices[i].position[2], written.vertices[i].position[2]);
    }
    // The last triangle shows a drift that has built up over all the records before it.
    const Ms3dTriangle &a = read.triangles.back(), &b = written.triangles.back();
    EXPECT_EQ(a.t[2], b.t[2]);
    EXPECT_EQ(a.normals[1][0], b.normals[1][0]);
    EXPECT_EQ(a.groupIndex, b.groupIndex);
    for (std::size_t j = 0; j < read.joints.size(); ++j) {
      EXPECT_STREQ(read.joints[j].name, written.joints[j].name);
      EXPECT_STREQ(read.joints[j].parentName, written.joints[j].parentName);
      EXPECT_EQ(read.joints[j].rotation[0], written.joints[j].rotation[0]);
      EXPECT_EQ(read.joints[j].position[0], written.joints[j].position[0]);
    }
    EXPECT_EQ(read.groups[2].triangleIndices, written.groups[2].triangleIndices);
  }
}

TEST(ContentFilesTest, VertexReferenceCountsFollowTheTrianglesAndStopAt255) {
  Ms3dModel model;
  model.vertices.resize(4);
  // A leftover count that has to be reset to 0, which shows that counting starts afresh and does
  // not add to old values.
  model.vertices[3].referenceCount = 7;  // named by no triangle
  model.triangles.resize(100);
  // All 300 corners name vertex 1 at first. The two changes below take away 2, and the remaining
  // 298 must stop at 255 instead of wrapping to 42.
  for (Ms3dTriangle& t : model.triangles) std::ranges::fill(t.vertexIndices, 1);
  model.triangles[0].vertexIndices[1] = 2;
  model.triangles[0].vertexIndices[2] = 9;  // out of range: counted for no vertex
  countVertexReferences(model);
  EXPECT_EQ(model.vertices[0].referenceCount, 0);
  EXPECT_EQ(model.vertices[1].referenceCount, 255);
  EXPECT_EQ(model.vertices[2].referenceCount, 1);
  EXPECT_EQ(model.vertices[3].referenceCount, 0);
}

TEST(ContentFilesTest, Ms3dWriterRefusesModelsTheFormatCannotHold) {
  Ms3dModel model = buildCarMesh(defaultCarDesigns().front()).model;
  // The vertex count itself is the smallest index that is out of range, so this catches a
  // comparison that is off by one.
  model.triangles[0].vertexIndices[1] = static_cast<std::uint16_t>(model.vertices.size());
  EXPECT_NE(ms3dProblem(model), "");
  // Built anew so the bad vertex index is gone and the material index alone has to cause the
  // refusal.
  model = buildCarMesh(defaultCarDesigns().front()).model;
  model.groups[0].materialIndex = 5;
  EXPECT_NE(ms3dProblem(model), "");
}

TEST(ContentFilesTest, SkyEnlargedFiveHundredTimesStaysInsideTheFarDistance) {
  const SkyContent sky = buildSky();
  // The extremes start beyond any expected height, so the first vertex replaces both.
  float lowest = 1e9f, highest = -1e9f, farthest = 0;
  for (const Ms3dVertex& v : sky.model.vertices) {
    const Vec3 p{v.position[0] * 500, v.position[1] * 500, v.position[2] * 500};
    farthest = std::max(farthest, length(p));
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    // -1 ties the vertex to no joint, so its position can be used as it stands, without a joint
    // matrix.
    EXPECT_EQ(v.jointIndex, -1);
  }
  // Undivided, the limits ask for a farthest vertex between 4 and 5.8 model units, which leaves
  // 100 units before the far plane.
  EXPECT_LT(farthest, 2900.0f) << "the far plane is 3000 away";
  EXPECT_GT(farthest, 2000.0f);
  EXPECT_LT(lowest, -2000.0f) << "the dome closes far below the ground";
  EXPECT_GT(highest, 2000.0f);

  ASSERT_EQ(sky.model.materials.size(), sky.textures.size());
  std::set<int> used;
  for (const Ms3dGroup& g : sky.model.groups) used.insert(g.materialIndex);
  // The set drops repeated indices, so equal sizes mean that no material goes unused by the
  // groups.
  EXPECT_EQ(used.size(), sky.textures.size()) << "every texture is shown, each by its own material";
  for (const SkyTexture& t : sky.textures) {
    // A power of two shares no bit with the number below it: 256 & 255 is 0, while 300 & 299 is
    // 296.
    EXPECT_EQ(t.image.width() & (t.image.width() - 1), 0) << t.name;
    EXPECT_EQ(t.image.height() & (t.image.height() - 1), 0) << t.name;
  }
}

TEST(ContentFilesTest, PaintJobsComeInEveryFormAPackAllows) {
  std::set<ImageForm> forms;
  std::set<std::uint32_t> alphaModes;
  std::set<std::string> files;
  for (const CarDesign& design : defaultCarDesigns()) {
    EXPECT_GE(design.paints.size(), 3u) << design.fileName;
    // insert reports false for a name already present, so two designs cannot claim the same pack
    // file.
    EXPECT_TRUE(files.insert(design.fileName).second);
    EXPECT_LE(design.pack.name.size(), kMaxCarNameLength);
    for (const PaintJob& paint : design.paints) {
      forms.insert(paint.form);
      alphaModes.insert(paint.alphaMode);
    }
  }
  // Counted over all designs together: no single car has to use every form, but the set as a whole
  // does.
  EXPECT_EQ(forms.size(), 5u);
  EXPECT_EQ(alphaModes, (std::set<std::uint32_t>{0, 1, 2}));
}

// Each pack as written: its model and every TGA paint job read back from the
// file through the pack reader, as the saver reads them.
TEST(ContentFilesTest, GeneratedPacksReadBackThroughThePackReader) {
  for (const CarDesign& design : defaultCarDesigns()) {
    const std::string path = testing::writeTempFile(design.fileName, buildCarPack(design.pack, carPackItems(design)));
    CarPackReader reader;
    ASSERT_TRUE(reader.open(path)) << design.fileName;
    EXPECT_EQ(reader.displayName(), design.pack.name);
    EXPECT_EQ(reader.header().maxSteer, design.pack.maxSteer);
    // Entry 0 is the model and the paint jobs follow in design order, hence one entry more than
    // there are paints.
    ASSERT_EQ(reader.entryCount(), int(design.paints.size()) + 1);
    Ms3dModel model;
    // The loader reads from the stream's current position, so the seek has to come before each
    // load.
    ASSERT_TRUE(reader.seekToEntry(0));
    ASSERT_TRUE(loadMs3d(model, reader.stream(), reader.entries()[0].size));
    EXPECT_EQ(findCarModelFault(model), std::nullopt) << design.fileName;
    for (std::int32_t e = 1; e < reader.entryCount(); ++e) {
      // The model in front shifts the paints by one: entry 1 is paint 0.
      EXPECT_EQ(reader.entries()[e].alphaMode, design.paints[e - 1].alphaMode);
      // The alpha mode is checked for every paint, but only TGA entries go through this decoder.
      if (reader.entries()[e].kind != TgaImage) continue;
      skid::Image paint;
      TgaRefusal refusal;
      ASSERT_TRUE(reader.seekToEntry(e));
      ASSERT_TRUE(decodeTga(paint, &reader.stream(), reader.entries()[e].size, refusal)) << design.fileName << " " << e;
      EXPECT_EQ(paint.width, 256);
      EXPECT_EQ(paint.height, 256);
    }
  }
  SkyPackReader sky;
  ASSERT_TRUE(sky.open(testing::writeTempFile(kSkyPackName, buildSkyPack(skyPackItems()))));
  Ms3dModel dome;
  ASSERT_TRUE(sky.seekToEntry(0));
  ASSERT_TRUE(loadMs3d(dome, sky.stream(), sky.entries()[0].size));
  // The dome takes entry 0 and the textures fill the rest, so a material without its texture would
  // upset the count.
  EXPECT_EQ(std::size_t(sky.entryCount()), dome.materials.size() + 1) << "one texture per material";
}

}  // namespace
}  // namespace skid
