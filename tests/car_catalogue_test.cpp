// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/car_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/process_state.h"
#include "platform/seam/files.h"
#include "support/message_recorder.h"
#include "support/pack_builder.h"
#include "support/temp_folder.h"

namespace skid {
namespace {

using testing::buildCarPack;
using testing::CarPackLayout;
using testing::MessageRecorder;
using testing::ShownMessage;

// Builds small car packs in a temporary folder and checks how the catalogue finds them, leaves out
// invalid ones and applies the user's stored selection. Building reads the folder set in the
// catalogue and fills its entries, all selected at first; applying a selection then marks the
// excluded ones and lists the indexes of the rest. The selection tests skip the folder and put
// bare file names straight into the entries, as names are what a stored selection is matched by.
// Messages to the user are caught by a recorder that must exist before the call that shows them.
class DataFolder : public testing::TempFolder {
 public:
  // Building the string from a range keeps zero bytes, which a pack may hold anywhere.
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    TempFolder::write(name, std::string(bytes.begin(), bytes.end()));
  }
  void addPack(const std::string& fileName, const std::string& carName, std::uint32_t flags = 0) const {
    CarPackLayout layout;
    layout.name = carName;
    layout.flags = flags;
    layout.entries = {{{1, 2, 3}}, {{4, 5}, 1, 0}};
    write(fileName, buildCarPack(layout));
  }
};

TEST(CarCatalogue, HoldsTheValidPacksInSearchOrder) {
  DataFolder data;
  data.addPack("delta.car", "Delta", 8);
  data.addPack("alpha.car", "Alpha", 4);
  std::vector<std::uint8_t> badMagic = [] {
    CarPackLayout layout;
    layout.entries = {{{1}}, {{2}, 1, 0}};
    return buildCarPack(layout);
  }();
  // One changed byte is enough to keep this pack out, although its name fits the search.
  badMagic[43] = 'x';
  data.write("charlie.car", badMagic);
  // The search takes the extension in any letter case, so this pack counts and the text file below
  // does not.
  data.addPack("bravo.CAR", "Bravo");
  data.addPack("echo.txt", "Echo");

  CarCatalogue catalogue;
  catalogue.folder = data.folder();
  MessageRecorder recorder;
  ASSERT_TRUE(catalogue.build());
  EXPECT_TRUE(recorder.messages().empty());

  std::vector<std::string> expectedOrder;
  // The expected order comes from the platform's own search, because the order in which a folder
  // lists its files differs between systems.
  for (const std::string& name : platform::findFiles(data.folder(), "*.car"))
    if (name != "charlie.car") expectedOrder.push_back(name);
  ASSERT_EQ(expectedOrder.size(), 3u);
  ASSERT_EQ(catalogue.entryCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const CatalogueEntry& entry = catalogue.entries[i];
    EXPECT_EQ(entry.fileName, expectedOrder[i]);
    EXPECT_EQ(entry.folder, data.folder());
    EXPECT_EQ(entry.displayName, entry.fileName == "delta.car"   ? "Delta"
                                 : entry.fileName == "alpha.car" ? "Alpha"
                                                                 : "Bravo");
    EXPECT_EQ(entry.packFlags, entry.fileName == "delta.car" ? 8u : entry.fileName == "alpha.car" ? 4u : 0u);
    EXPECT_TRUE(entry.selected);
  }

  catalogue.release();
  EXPECT_EQ(catalogue.entryCount(), 0);
  EXPECT_EQ(catalogue.selectedCount(), 0);
}

// Builds as the saver and the dialog do, which tell the user of a folder without
// car packs.
bool buildShown(CarCatalogue& catalogue) {
  if (catalogue.build()) return true;
  platform::showError(UserMessage::NoDataFilesFound, catalogue.folder);
  return false;
}

TEST(CarCatalogue, AFolderWithoutValidPacksIsAnError) {
  DataFolder data;
  CarCatalogue catalogue;
  catalogue.folder = data.folder();
  {
    MessageRecorder recorder;
    EXPECT_FALSE(buildShown(catalogue));
    EXPECT_EQ(recorder.only(),
              (ShownMessage{"No Data Files Found!\n\nLooked for car packs (*.car) in " + data.folder(), "Error!"}));
  }
  data.write("broken.car", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'c', 'k'});
  MessageRecorder recorder;
  EXPECT_FALSE(buildShown(catalogue));
  EXPECT_EQ(recorder.only(),
            (ShownMessage{"No Data Files Found!\n\nLooked for car packs (*.car) in " + data.folder(), "Error!"}));
  EXPECT_EQ(catalogue.entryCount(), 0);
}

std::vector<std::uint8_t> selectionBytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CarCatalogue, SelectionExcludesTheNamedPacks) {
  // With 45 characters this name is longer than the 39 tried below, which would wrongly match if
  // names were cut before comparing.
  const std::string longName(45, 'l');
  struct Case {
    const char* what;
    std::string stored;  // "DataSelection" as stored: names, each ended by a zero byte
    std::vector<std::int32_t> selected;
  };
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes inside the literals. In the case with the empty name,
  // "a.car" is excluded, the empty name stops the walk, and "b.car" after it stays selected.
  // Excluding every pack would leave nothing to show, so that selection counts as none.
  const Case cases[] = {
      {"nothing stored", "", {0, 1, 2, 3}},
      {"one name", "b.car\0"s, {0, 2, 3}},
      {"a pack that is gone", "gone.car\0c.car\0"s, {0, 1, 3}},
      {"letter case matters", "B.CAR\0"s, {0, 1, 2, 3}},
      {"an empty name ends the walk", "a.car\0\0b.car\0"s, {1, 2, 3}},
      {"bytes after the last zero", "a.car\0b.car"s, {1, 2, 3}},
      {"a long name compared whole", longName + "\0"s, {0, 1, 2}},
      {"a long name's first 39 characters", longName.substr(0, 39) + "\0"s, {0, 1, 2, 3}},
      {"every pack: all again", "a.car\0b.car\0c.car\0"s + longName + "\0"s, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    CarCatalogue catalogue;
    for (const std::string& name : {"a.car"s, "b.car"s, "c.car"s, longName})
      catalogue.entries.emplace_back().fileName = name;
    const std::vector<std::uint8_t> bytes = selectionBytes(c.stored);
    // An empty selection is passed as a null pointer with size 0, which must be accepted.
    EXPECT_TRUE(
        catalogue.applySelection(bytes.empty() ? nullptr : bytes.data(), static_cast<std::uint32_t>(bytes.size())))
        << c.what;
    EXPECT_EQ(catalogue.selectedIndexes, c.selected) << c.what;
    // The flag in each entry and the list of indexes hold the same choice twice and must agree.
    for (std::int32_t i = 0; i < catalogue.entryCount(); ++i)
      EXPECT_EQ(catalogue.entries[i].selected, std::count(c.selected.begin(), c.selected.end(), i) == 1) << c.what;
  }
}

TEST(CarCatalogue, FindsEntriesByExactFileName) {
  CarCatalogue catalogue;
  // An empty catalogue gives -1 as well, the same answer as for a name that is not there.
  EXPECT_EQ(catalogue.findByFileName("a.car"), -1);
  catalogue.entries.emplace_back().fileName = "a.car";
  catalogue.entries.emplace_back().fileName = "b.car";
  EXPECT_EQ(catalogue.findByFileName("b.car"), 1);
  EXPECT_EQ(catalogue.findByFileName("A.car"), -1);
  EXPECT_EQ(catalogue.findByFileName(""), -1);
}

}  // namespace
}  // namespace skid
