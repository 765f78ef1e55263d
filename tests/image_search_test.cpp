// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/image_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/process_state.h"
#include "platform/seam/files.h"
#include "support/temp_folder.h"

namespace skid {
namespace {

class ImageSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"b.jpg", "A.JPG", "c.bmp", "a.bmp", "B.Bmp", "x.png", "y.WEBP", "z.tif", "jpg", ".hidden.jpg"}) {
      folder.write(name);
    }
    std::filesystem::create_directory(folder.path("album.jpg"));  // a folder is no picture
  }
  skid::testing::TempFolder folder;
};

TEST_F(ImageSearchTest, FindsFilesByPatternInNameOrderWhateverTheLetterCase) {
  EXPECT_EQ(platform::findFiles(folder.folder(), "*.jpg"), (std::vector<std::string>{".hidden.jpg", "A.JPG", "b.jpg"}));
  EXPECT_EQ(platform::findFiles(folder.folder(), "*.BMP"), (std::vector<std::string>{"B.Bmp", "a.bmp", "c.bmp"}));
  EXPECT_TRUE(platform::findFiles(folder.folder(), "*.gif").empty());
  EXPECT_TRUE(platform::findFiles(folder.path("missing/"), "*.jpg").empty());
  EXPECT_EQ(countImages(folder.folder(), "*.jpg"), 3);
}

TEST_F(ImageSearchTest, FindImageNamesMatchesFromZeroToOneBelowTheCount) {
  std::string name = "untouched";
  EXPECT_TRUE(findImage(folder.folder(), "*.bmp", 2, name));
  EXPECT_EQ(name, "c.bmp");
  EXPECT_TRUE(findImage(folder.folder(), "*.bmp", 0, name));
  EXPECT_EQ(name, "B.Bmp");
  name = "untouched";
  EXPECT_FALSE(findImage(folder.folder(), "*.bmp", 3, name));  // one past the last match
  EXPECT_FALSE(findImage(folder.folder(), "*.bmp", -1, name));
  EXPECT_FALSE(findImage(folder.folder(), "*.gif", 0, name));
  EXPECT_EQ(name, "untouched");
}

// PNG and WebP come after the other three, so a folder without them gives the
// same picture for the same draw as before they were taken.
TEST_F(ImageSearchTest, ARandomPickDrawsOnceOverAllPatternsInOrder) {
  // 3 jpg, 0 gif, 3 bmp, 1 png, 1 webp: draws 0 to 2 name the jpg files, 3 to 5
  // the bmp files, 6 the png and 7 the webp file.
  const char* expected[] = {".hidden.jpg", "A.JPG", "b.jpg", "B.Bmp", "a.bmp", "c.bmp", "x.png", "y.WEBP"};
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    RandomGenerator probe;
    probe.seed(seed);
    int k = probe.below(8);
    processState().random.seed(seed);
    std::string name;
    ASSERT_TRUE(pickRandomImage(folder.folder(), name));
    EXPECT_EQ(name, expected[k]) << "seed " << seed;
    EXPECT_EQ(processState().random.state(), probe.state());  // exactly one draw
  }
  skid::testing::TempFolder empty;
  std::string name;
  EXPECT_FALSE(pickRandomImage(empty.folder(), name));
}

// Windows 10 and 11 keep their wallpapers in subfolders of the default folder.
TEST(ImageSearchFolders, AFolderWithoutPicturesLendsThoseOfItsSubfoldersOneLevelDeep) {
  skid::testing::TempFolder tree;
  for (const char* name : {"readme.txt", "Windows/img0.jpg", "Theme1/b.bmp", "Theme1/a.bmp", "Theme1/deeper/z.jpg",
                           "Empty/notes.txt", ".hidden/h.jpg", "Only/deeper/d.jpg"})
    tree.write(name);
  EXPECT_EQ(platform::findFolders(tree.folder()), (std::vector<std::string>{"Empty", "Only", "Theme1", "Windows"}));
  EXPECT_EQ(pictureFolders(tree.folder(), true), (std::vector<std::string>{"Theme1/", "Windows/"}));
  EXPECT_TRUE(pictureFolders(tree.folder(), false).empty());

  // Theme1: no jpg, no gif, two bmp; then Windows: one jpg.
  const char* expected[] = {"Theme1/a.bmp", "Theme1/b.bmp", "Windows/img0.jpg"};
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    RandomGenerator probe;
    probe.seed(seed);
    const int k = probe.below(3);
    processState().random.seed(seed);
    std::string name;
    ASSERT_TRUE(pickRandomImage(tree.folder(), name, true));
    EXPECT_EQ(name, expected[k]) << "seed " << seed;
    EXPECT_EQ(processState().random.state(), probe.state());
  }

  // A picture of the folder's own keeps the subfolders out.
  tree.write("own.gif");
  EXPECT_EQ(pictureFolders(tree.folder(), true), (std::vector<std::string>{""}));
  std::string name;
  ASSERT_TRUE(pickRandomImage(tree.folder(), name, true));
  EXPECT_EQ(name, "own.gif");

  skid::testing::TempFolder nothing;
  std::filesystem::create_directory(nothing.path("empty"));
  EXPECT_TRUE(pictureFolders(nothing.folder(), true).empty());
  EXPECT_FALSE(pickRandomImage(nothing.folder(), name, true));
}

}  // namespace
}  // namespace skid
