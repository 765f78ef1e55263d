// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/settings_store.h"

#include <algorithm>

#include "formats/car_catalogue.h"
#include "platform/seam/files.h"
#include "platform/seam/settings_key.h"
#include "settings/folder_path.h"

namespace skid {
namespace {

#ifdef _WIN32
// The Windows original makes the random folder the current directory, and takes
// the current directory as the folder, and the wallpaper, where it cannot. The
// folders were made absolute first, so none of them changes its meaning.
void enterRandomFolder(Settings& record) {
  if (platform::setCurrentDirectory(record.BGPath)) return;
  record.BGPath = platform::currentDirectory();
  record.BGType = UseMyWallpaper;
}
#endif

// Each unselected entry's file name and a zero byte, then one more zero byte.
// With no item selected at all, every entry counts as unselected.
std::vector<std::uint8_t> unselectedNames(const CarCatalogue& catalogue,
                                          const std::vector<std::int32_t>& selectedItems) {
  // With entries a, b, c and only index 1 selected, the bytes are a, 0, c, 0, 0. With every entry
  // selected only the closing zero byte remains.
  std::vector<std::uint8_t> bytes;
  for (std::int32_t i = 0; i < catalogue.entryCount(); ++i) {
    bool selected = std::find(selectedItems.begin(), selectedItems.end(), i) != selectedItems.end();
    if (selected) continue;
    const std::string& name = catalogue.entries[static_cast<std::size_t>(i)].fileName;
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
  }
  bytes.push_back(0);
  return bytes;
}

}  // namespace

void loadSettings(Settings& record, bool& spansAllMonitors) {
  platform::SettingsKey key;
  key.openForRead(kSettingsProduct);  // without a key every read gives its default
  spansAllMonitors = key.readDword("PrimaryOnly", 1) != 0;
  record.NumCars = key.readDword("NumCars", kCarCountRange.usual);
  record.CarSize = key.readDword("CarSize", kCarSizeRange.usual);
  record.NumSkids = key.readDword("NumSkids", kSkidMarkRange.usual);
  record.WantSky = key.readDword("WantSky", 1) != 0;
  record.TileBG = key.readDword("TileBG", 1) != 0;
  record.BGType = knownBackground(key.readDword("BGType", GrabCurrentScreen));
  record.dataPath = withFinalSeparator(key.readString("dataPath", platform::defaultDataFolder()));
  record.BGPath = withFinalSeparator(key.readString("BGPath", platform::defaultPictureFolder()));
#ifdef _WIN32
  record.dataPath = absolutePath(record.dataPath);
  record.BGPath = absolutePath(record.BGPath);
  if (record.BGType == LoadRandomImage) enterRandomFolder(record);
#endif
  record.DataSelection = key.readMultiString("DataSelection");
  record.LockShowsScreen = key.readDword("LockShowsScreen", 0) != 0;
  record.LockCheckSeconds = key.readDword("LockCheckSeconds", Settings{}.LockCheckSeconds);
}

bool saveSettings(const Settings& record, bool spansAllMonitors, const CarCatalogue& catalogue,
                  const std::vector<std::int32_t>& selectedItems) {
  platform::SettingsKey key;
  // Nothing has been written yet when this fails, so there is nothing to undo.
  if (!key.openForWrite(kSettingsProduct)) return false;
  bool ok = key.writeDword("NumCars", record.NumCars);
  // The write stands to the left of "&& ok" so that it is attempted even after an earlier one
  // failed; ok stays false from the first failure on.
  ok = key.writeDword("NumSkids", record.NumSkids) && ok;
  ok = key.writeDword("CarSize", record.CarSize) && ok;
  ok = key.writeDword("WantSky", record.WantSky ? 1 : 0) && ok;
  ok = key.writeDword("TileBG", record.TileBG ? 1 : 0) && ok;
  ok = key.writeDword("BGType", record.BGType) && ok;
  ok = key.writeString("BGPath", record.BGPath) && ok;
  ok = key.writeDword("PrimaryOnly", spansAllMonitors ? 1 : 0) && ok;
  const std::vector<std::uint8_t> unselected = unselectedNames(catalogue, selectedItems);
  ok = key.writeMultiString("DataSelection", unselected.data(), unselected.size()) && ok;
  // The commit is what makes the writes count, and it is skipped once any of them has failed.
  return ok && key.commit();
}

}  // namespace skid
