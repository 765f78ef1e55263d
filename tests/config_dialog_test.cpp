// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/config_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/seam/files.h"
#include "platform/seam/settings_key.h"
#include "settings/settings_store.h"
#include "support/isolated_settings.h"
#include "support/message_recorder.h"
#include "support/pack_builder.h"

namespace skid {
namespace {

// Each row feeds one request to scrolledValue and compares the answer, clamping included. The rows
// fix a line step of 1 and a page of 10 for the car count, so 50 pages left to 40, while 3 would
// page to -7 and comes back as the minimum 2.
TEST(ConfigDialogScroll, RequestsMoveTheValueAndStayInsideTheRange) {
  const ScrollBarRange& cars = *scrollBarRange(dialog::kCarCount);
  const ScrollBarRange& skids = *scrollBarRange(dialog::kSkidMarks);
  const ScrollBarRange& size = *scrollBarRange(dialog::kCarSize);
  struct Case {
    const ScrollBarRange& range;
    std::int32_t value;
    ScrollRequest request;
    std::int32_t thumb;
    // An empty value means the request leaves the setting alone, which differs from answering with
    // the same number, as the skid marks row at 10 does.
    std::optional<std::int32_t> expected;
  };
  // The INT32_MIN and INT32_MAX rows step outward from the ends of the type, so plain 32-bit
  // arithmetic before clamping would overflow. The results must be 2 and 100.
  const Case cases[] = {
      {cars, 5, ScrollRequest::LineLeft, 0, 4},
      {cars, 5, ScrollRequest::LineRight, 0, 6},
      {cars, 50, ScrollRequest::PageLeft, 0, 40},
      {cars, 50, ScrollRequest::PageRight, 0, 60},
      {cars, 5, ScrollRequest::RightEnd, 0, 100},
      {cars, 50, ScrollRequest::LeftEnd, 0, 2},
      {cars, 5, ScrollRequest::ThumbPosition, 77, 77},
      {cars, 5, ScrollRequest::ThumbPosition, 140, 100},
      {cars, 3, ScrollRequest::PageLeft, 0, 2},
      {skids, 1995, ScrollRequest::PageRight, 0, 2000},
      {skids, 10, ScrollRequest::LineLeft, 0, 10},
      {size, 90, ScrollRequest::LineRight, 0, 90},
      {size, 35, ScrollRequest::PageLeft, 0, 30},
      // A stored value outside the range comes back in at the first request.
      {cars, 500, ScrollRequest::LineLeft, 0, 100},
      {cars, INT32_MIN, ScrollRequest::LineLeft, 0, 2},
      {cars, INT32_MAX, ScrollRequest::PageRight, 0, 100},
      // Dragging changes nothing until the thumb is let go.
      {cars, 5, ScrollRequest::ThumbTrack, 60, std::nullopt},
      {cars, 5, ScrollRequest::EndScroll, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    // All rows share one expectation, so the trace is what tells which of them failed.
    SCOPED_TRACE(::testing::Message() << "bar " << c.range.id << " value " << c.value << " request "
                                      << static_cast<int>(c.request));
    EXPECT_EQ(scrolledValue(c.range, c.value, c.request, c.thumb), c.expected);
  }
  // The car list is a list box with no range, so the lookup answers null. Callers that pass on
  // arbitrary control ids have to check for that.
  EXPECT_EQ(scrollBarRange(dialog::kCarList), nullptr);
}

// The controls as the dialog's rules leave them.
class RecordedControls final : public ConfigDialogControls {
 public:
  void setScrollRange(int id, std::int32_t minimum, std::int32_t maximum) override { ranges[id] = {minimum, maximum}; }
  void setScrollPosition(int id, std::int32_t position) override { positions[id] = position; }
  void addComboItem(int, const std::string& text) override { comboItems.push_back(text); }
  // The id is ignored here and in the list methods, since one combo box and one list are recorded.
  // A second of either kind would mix its items with the first.
  void selectComboItem(int, int index) override { comboIndex = index; }
  // Returns whatever comboIndex holds, so a test plays the user's choice by assigning comboIndex
  // before it sends a command.
  int comboSelection(int) override { return comboIndex; }
  void enableControl(int id, bool enabled) override { enabledControls[id] = enabled; }
  void setControlText(int id, const std::string& text) override { texts[id] = text; }
  void setChecked(int id, bool checked) override { checks[id] = checked; }
  void addListItem(int, const std::string& text, bool selected) override {
    // The size is read before the push, so it equals the index the new item is about to get: 0 for
    // the first, 1 for the second.
    if (selected) listSelection.insert(static_cast<std::int32_t>(listItems.size()));
    listItems.push_back(text);
  }
  void selectAllListItems(int, bool selected) override {
    listSelection.clear();
    // With selected false the loop never starts and the cleared selection stays empty.
    for (std::size_t i = 0; selected && i < listItems.size(); ++i) listSelection.insert(static_cast<std::int32_t>(i));
  }
  // The std::set hands the indices out in ascending order without duplicates, so the stored names
  // follow the order of the list.
  std::vector<std::int32_t> selectedListItems(int) override { return {listSelection.begin(), listSelection.end()}; }
  bool chooseFolder(std::string& folder) override {
    // An unset pickedFolder plays a cancelled browser: the answer is false and the caller's string
    // is left untouched.
    if (!pickedFolder) return false;
    folder = *pickedFolder;
    return true;
  }
  void openInShell(const std::string& target) override { opened.push_back(target); }
  void endDialog(int result) override { endResult = result; }

  std::map<int, std::pair<std::int32_t, std::int32_t>> ranges;
  std::map<int, std::int32_t> positions;
  std::vector<std::string> comboItems;
  // -1 until an item is selected.
  int comboIndex = -1;
  std::map<int, bool> enabledControls;
  std::map<int, std::string> texts;
  std::map<int, bool> checks;
  std::vector<std::string> listItems;
  std::set<std::int32_t> listSelection;
  std::optional<std::string> pickedFolder;
  std::vector<std::string> opened;
  // Stays empty while the dialog is open, so a test can tell a dialog that never ended from one
  // that ended with some result.
  std::optional<int> endResult;
};

// The dialog is declared last because it is built from controls, record and spansAllMonitors. They
// must be constructed before it and are destroyed after it.
class ConfigDialogTest : public ::testing::Test {
 protected:
  // Writes three small packs whose display names differ from their file names: a.car shows as "Car
  // a". The list shows the display names, while the stored selection holds the file names.
  void SetUp() override {
    for (const char* name : {"a.car", "b.car", "c.car"}) {
      testing::CarPackLayout layout;
      layout.name = std::string("Car ") + name[0];
      const std::vector<std::uint8_t> pack = testing::buildCarPack(layout);
      data.write(name, std::string(pack.begin(), pack.end()));
    }
  }
  // The settings have to be written before initialise, which reads them. The data folder goes in
  // front of the test's own lines, so each dialog opened this way finds the three packs.
  void open(const std::string& stored) {
    isolated.writeSettings("dataPath = \"" + data.folder() + "\"\n" + stored);
    dialog.initialise();
  }
  std::int32_t storedNumber(const char* name) {
    platform::SettingsKey key;
    key.openForRead(kSettingsProduct);
    // The default is a number no test stores, so a missing value fails the comparison instead of
    // passing as a real one.
    return key.readDword(name, -12345);
  }
  // Returns the raw bytes, terminators included, so tests can check the exact layout of the list
  // and not just its names.
  std::vector<std::uint8_t> storedSelection() {
    platform::SettingsKey key;
    key.openForRead(kSettingsProduct);
    return key.readMultiString("DataSelection");
  }

  testing::IsolatedSettings isolated;
  testing::TempFolder data;
  testing::TempFolder pictures;
  testing::MessageRecorder messages;
  RecordedControls controls;
  Settings record;
  bool spansAllMonitors = false;
  ConfigDialog dialog{controls, record, spansAllMonitors};
};

TEST_F(ConfigDialogTest, OpensWithTheStoredSettingsAndTheCarTypes) {
  open(
      "NumCars = 500\nNumSkids = 40\nCarSize = 60\nBGType = 0\nBGPath = \"/pictures/\"\nWantSky = 0\n"
      "PrimaryOnly = 1\nDataSelection = multi \"b.car\\0\\0\"\n");
  using Range = std::pair<std::int32_t, std::int32_t>;
  EXPECT_EQ(controls.ranges[dialog::kCarCount], Range(2, 100));
  EXPECT_EQ(controls.ranges[dialog::kSkidMarks], Range(10, 2000));
  EXPECT_EQ(controls.ranges[dialog::kCarSize], Range(30, 90));
  // A stored 500 shows the thumb at the end, and the dialog holds what it shows.
  EXPECT_EQ(controls.positions[dialog::kCarCount], 100);
  EXPECT_EQ(record.NumCars, 100);
  EXPECT_EQ(controls.positions[dialog::kSkidMarks], 40);
  EXPECT_EQ(controls.positions[dialog::kCarSize], 60);
  EXPECT_EQ(controls.comboItems,
            std::vector<std::string>({"Grab Current Screen", "Use My Wallpaper", "Load Random Image"}));
  EXPECT_EQ(controls.comboIndex, 0);
  EXPECT_FALSE(controls.enabledControls[dialog::kImageFolder]);
  EXPECT_EQ(controls.texts[dialog::kImageFolder], "/pictures/");
  EXPECT_FALSE(controls.checks[dialog::kPrimaryScreenOnly]);  // PrimaryOnly 1 spans every monitor
  EXPECT_FALSE(controls.checks[dialog::kSky]);
  EXPECT_EQ(controls.listItems, std::vector<std::string>({"Car a", "Car b", "Car c"}));
  EXPECT_EQ(controls.listSelection, std::set<std::int32_t>({0, 2}));
  EXPECT_TRUE(record.DataSelection.empty());
  EXPECT_TRUE(messages.messages().empty());
}

// A folder that is gone today may be back tomorrow (a disc not mounted): the
// dialog shows the user's choice, and OK keeps it.
TEST_F(ConfigDialogTest, ARandomFolderThatIsGoneOpensAsChosen) {
  open("BGType = 2\nBGPath = \"/no/such/folder/\"\n");
  EXPECT_EQ(controls.comboIndex, LoadRandomImage);
  EXPECT_TRUE(controls.enabledControls[dialog::kImageFolder]);
  EXPECT_EQ(controls.texts[dialog::kImageFolder], "/no/such/folder/");
}

TEST_F(ConfigDialogTest, OnlyLoadRandomImageEnablesTheFolderButton) {
  open("BGType = 1\nBGPath = \"/pictures/\"\n");
  // The command carries only the control id and the dialog asks the combo box for its index, so
  // the selection has to change first.
  controls.comboIndex = LoadRandomImage;
  dialog.command(dialog::kBackground);
  EXPECT_TRUE(controls.enabledControls[dialog::kImageFolder]);
  EXPECT_EQ(record.BGType, LoadRandomImage);
  controls.comboIndex = GrabCurrentScreen;
  dialog.command(dialog::kBackground);
  EXPECT_FALSE(controls.enabledControls[dialog::kImageFolder]);
  // Switching away from random images disables the button but keeps the chosen folder for a later
  // switch back.
  EXPECT_EQ(record.BGPath, "/pictures/");
}

TEST_F(ConfigDialogTest, OkWritesEveryChangedValueAndTheUnselectedCars) {
  open("BGPath = \"/pictures/\"\nTileBG = 0\n");
  dialog.scroll(dialog::kCarCount, ScrollRequest::RightEnd, 0);
  dialog.scroll(dialog::kSkidMarks, ScrollRequest::PageLeft, 0);
  dialog.scroll(dialog::kCarSize, ScrollRequest::ThumbPosition, 33);
  dialog.scroll(dialog::kCarList, ScrollRequest::RightEnd, 0);  // not a scroll bar
  // These controls offer no call that reads a check box, so the dialog has to keep the state
  // itself and change it on each command.
  dialog.command(dialog::kSky);
  dialog.command(dialog::kPrimaryScreenOnly);
  // Picked without a trailing separator. The dialog appends one, as the next expectation shows.
  controls.pickedFolder = pictures.folder() + "summer";
  dialog.command(dialog::kImageFolder);
  EXPECT_EQ(controls.texts[dialog::kImageFolder], pictures.folder() + "summer/");
  // No background command follows this change, yet 2 is stored below, so OK reads the combo box
  // itself.
  controls.comboIndex = LoadRandomImage;
  // Only b.car stays selected, so a.car and c.car are the names to be written.
  controls.listSelection = {1};
  dialog.command(dialog::kOk);

  EXPECT_EQ(controls.endResult, 1);
  EXPECT_EQ(storedNumber("NumCars"), 100);
  EXPECT_EQ(storedNumber("NumSkids"), 490);
  EXPECT_EQ(storedNumber("CarSize"), 33);
  EXPECT_EQ(storedNumber("WantSky"), 0);
  EXPECT_EQ(storedNumber("TileBG"), 0);  // written back as read
  EXPECT_EQ(storedNumber("BGType"), 2);
  EXPECT_EQ(storedNumber("PrimaryOnly"), 0);
  platform::SettingsKey key;
  key.openForRead(kSettingsProduct);
  EXPECT_EQ(key.readString("BGPath", ""), pictures.folder() + "summer/");
  // The length is given because the text contains zeros and would otherwise end at the first. Two
  // names of 5 characters with a terminator each, plus the closing zero, make 13.
  const std::string unselected("a.car\0c.car\0\0", 13);
  EXPECT_EQ(storedSelection(), std::vector<std::uint8_t>(unselected.begin(), unselected.end()));
  EXPECT_TRUE(dialog.catalogue().entries.empty());  // released with the dialog's end
}

// The saver runs with whatever is stored (bounded where it sizes memory), but the
// dialog shows its ranges only, and OK writes what it shows; a background kind
// the saver does not know is the default everywhere.
TEST_F(ConfigDialogTest, OutOfRangeValuesShowAndSaveAsTheDialogShowsThem) {
  struct Case {
    const char* stored;
    const char* name;
    int control;         // 0: the background list
    std::int32_t runs;   // what the saver loads
    std::int32_t shown;  // what the dialog shows and OK writes
  } cases[] = {
      {"NumCars = 500", "NumCars", dialog::kCarCount, 500, 100},
      {"NumCars = 0", "NumCars", dialog::kCarCount, 0, 2},
      {"NumCars = -7", "NumCars", dialog::kCarCount, -7, 2},
      {"NumSkids = 2147483647", "NumSkids", dialog::kSkidMarks, 2147483647, 2000},
      {"NumSkids = 5", "NumSkids", dialog::kSkidMarks, 5, 10},
      {"CarSize = 91", "CarSize", dialog::kCarSize, 91, 90},
      {"CarSize = 30", "CarSize", dialog::kCarSize, 30, 30},
      {"BGType = 7", "BGType", 0, GrabCurrentScreen, GrabCurrentScreen},
      {"BGType = -1", "BGType", 0, GrabCurrentScreen, GrabCurrentScreen},
      {"BGType = 1", "BGType", 0, UseMyWallpaper, UseMyWallpaper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    isolated.writeSettings("dataPath = \"" + data.folder() + "\"\n" + c.stored + "\n");
    Settings running;
    bool spans = true;
    loadSettings(running, spans);
    const std::int32_t runs = c.control == dialog::kCarCount    ? running.NumCars
                              : c.control == dialog::kSkidMarks ? running.NumSkids
                              : c.control == dialog::kCarSize   ? running.CarSize
                                                                : running.BGType;
    EXPECT_EQ(runs, c.runs);

    controls = RecordedControls{};
    ConfigDialog shown(controls, record, spansAllMonitors);
    shown.initialise();
    EXPECT_EQ(c.control ? controls.positions[c.control] : controls.comboIndex, c.shown);
    shown.command(dialog::kOk);
    EXPECT_EQ(storedNumber(c.name), c.shown);
  }
}

TEST_F(ConfigDialogTest, SelectAllAndClearSelectionDecideTheStoredList) {
  open("");
  dialog.command(dialog::kClearSelection);
  dialog.command(dialog::kOk);
  // Three names of 6 bytes with their terminators, plus the closing zero, make 19.
  const std::string every("a.car\0b.car\0c.car\0\0", 19);
  EXPECT_EQ(storedSelection(), std::vector<std::uint8_t>(every.begin(), every.end()));

  ConfigDialog again(controls, record, spansAllMonitors);
  // Assigning over the object wipes the recording but keeps its address, so the reference the
  // second dialog holds stays valid.
  controls = RecordedControls{};
  again.initialise();
  EXPECT_EQ(controls.listSelection, std::set<std::int32_t>({0, 1, 2}));  // none selected means all
  again.command(dialog::kClearSelection);
  again.command(dialog::kSelectAll);
  again.command(dialog::kOk);
  // With every car selected no name is left to write, and the list shrinks to its closing zero.
  EXPECT_EQ(storedSelection(), std::vector<std::uint8_t>({0}));
}

TEST_F(ConfigDialogTest, CancelWritesNothingEvenAfterEdits) {
  open("NumCars = 8\n");
  // The whole settings text is compared, so a write to any value would show, not just one to
  // NumCars.
  const std::string before = isolated.readSettings();
  dialog.scroll(dialog::kCarCount, ScrollRequest::LineRight, 0);
  dialog.command(dialog::kSky);
  dialog.command(dialog::kClearSelection);
  dialog.command(dialog::kCancel);
  // Cancel ends with the same result as OK, so only the settings tell the two apart.
  EXPECT_EQ(controls.endResult, 1);
  // The edit does reach the record in memory. Cancel skips the saving and does not roll the record
  // back.
  EXPECT_EQ(record.NumCars, 9);
  EXPECT_EQ(isolated.readSettings(), before);
}

TEST_F(ConfigDialogTest, ASaveThatFailsSaysSoAndKeepsTheDialogOpenWithTheEdits) {
  open("NumCars = 8\n");
  const std::string before = isolated.readSettings();
  dialog.scroll(dialog::kCarCount, ScrollRequest::LineRight, 0);
  // A folder where the settings file goes: the new file cannot be renamed there.
  const std::string settings = isolated.settingsFile();
  std::filesystem::rename(settings, settings + ".moved");
  // The inner folder keeps the obstacle from being empty, so it cannot simply be replaced.
  std::filesystem::create_directories(settings + "/in the way");
  dialog.command(dialog::kOk);
  EXPECT_EQ(messages.only(), (testing::ShownMessage{"Unable to save settings! Your changes are still in the dialog: "
                                                    "press OK to try again, or Cancel to leave them.",
                                                    "Error!"}));
  EXPECT_FALSE(controls.endResult.has_value());
  EXPECT_EQ(record.NumCars, 9);
  // The catalogue must outlive a failed save, because the next OK needs its file names to write
  // the unselected cars.
  EXPECT_EQ(dialog.catalogue().entryCount(), 3);

  // Once the way is clear, OK saves the same edits and ends the dialog.
  std::filesystem::remove_all(settings);
  std::filesystem::rename(settings + ".moved", settings);
  // Dropping the first failure's message lets the check below speak for the second attempt alone.
  messages.clear();
  dialog.command(dialog::kOk);
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(controls.endResult, 1);
  EXPECT_EQ(storedNumber("NumCars"), 9);
  EXPECT_NE(isolated.readSettings(), before);
}

TEST_F(ConfigDialogTest, HelpWebPageAndFolderBrowser) {
  open("BGPath = \"/pictures/\"\n");
  dialog.command(dialog::kHelp);
  dialog.command(dialog::kWebPage);
  EXPECT_EQ(controls.opened,
            std::vector<std::string>({data.folder() + "readme.htm", "https://skidplane.example.org/"}));

  dialog.command(dialog::kImageFolder);  // the browser was cancelled
  EXPECT_EQ(record.BGPath, "/pictures/");
  controls.pickedFolder = "/";  // a root already ends with the separator
  dialog.command(dialog::kImageFolder);
  EXPECT_EQ(record.BGPath, "/");
  // An id that belongs to no control has to pass without effect. There is no expectation, so only
  // a crash or an unexpected failure would show here.
  dialog.command(4242);
}

TEST_F(ConfigDialogTest, WithoutCarPacksTheListIsEmptyAfterTheMessage) {
  isolated.writeSettings("dataPath = \"" + pictures.folder() + "\"\n");
  dialog.initialise();
  EXPECT_TRUE(controls.listItems.empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text,
            "No Data Files Found!\n\nLooked for car packs (*.car) in " + pictures.folder());
  EXPECT_EQ(controls.positions[dialog::kCarCount], 5);
}

}  // namespace
}  // namespace skid
