// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings key in the registry: every value as the settings store writes and
// reads it, and the limits of the text values.
#include <windows.h>

#include <string>
#include <vector>

#include "check.h"
#include "checks.h"
#include "formats/car_catalogue.h"
#include "platform/seam/settings_key.h"
#include "settings/settings_store.h"

namespace skid::win32check {
namespace {

constexpr char kProduct[] = "SkidplaneCheck";

void removeCheckKey() { RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\SkidplaneCheck"); }

void checkRawValues() {
  platform::SettingsKey key;
  expect(!key.openForRead(kProduct), "a missing key does not open for reading");
  expectEqual(key.readDword("NumCars", 5), 5, "a closed key reads the fallback");
  expect(key.openForWrite(kProduct), "the key is created for writing");
  const std::string fits(258, 'a');
  const std::string tooLong(259, 'b');
  const std::vector<std::uint8_t> names = {'a', '.', 'c', 'a', 'r', 0, 'b', '.', 'c', 'a', 'r', 0, 0};
  const std::uint8_t emptyList[] = {0};
  expect(key.writeDword("Number", -7) && key.writeString("Fits", fits) && key.writeString("TooLong", tooLong) &&
             key.writeMultiString("Names", names.data(), names.size()) &&
             key.writeMultiString("NoNames", emptyList, sizeof emptyList),
         "every kind of value is written");
  key.close();

  expect(key.openForRead(kProduct), "the key opens for reading");
  expectEqual(key.readDword("Number", 0), -7, "a DWORD reads back");
  expect(key.readString("Fits", "fallback") == fits, "258 characters and the zero fit");
  expectEqual(key.readString("TooLong", "fallback"), "fallback", "259 characters and the zero do not");
  expect(key.readMultiString("Names") == names, "a list of names reads back byte for byte");
  expectEqual(key.readMultiString("NoNames").size(), 1u, "the empty list is one zero byte");
  expect(key.readMultiString("Missing").empty(), "a missing list reads as none");
  expectEqual(key.readDword("Fits", 3), 3, "a text too big for a DWORD reads the fallback");
  key.close();

  // A text stored without its terminating zero still reads back whole.
  HKEY raw = nullptr;
  RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\SkidplaneCheck", 0, KEY_WRITE, &raw);
  RegSetValueExA(raw, "Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\Pictures\\"), 12);
  RegCloseKey(raw);
  key.openForRead(kProduct);
  expectEqual(key.readString("Unterminated", ""), "C:\\Pictures\\", "a text without its zero reads whole");
  key.close();
  removeCheckKey();
}

void checkSettingsRoundTrip() {
  Settings written;
  written.NumCars = 17;
  written.NumSkids = 1995;
  written.CarSize = 90;
  written.TileBG = false;
  written.WantSky = false;
  written.BGType = UseMyWallpaper;
  written.BGPath = "C:\\Users\\Public\\Pictures\\";
  expect(saveSettings(written, false, CarCatalogue{}, {}), "the settings are saved");

  Settings read;
  bool spansAllMonitors = true;
  loadSettings(read, spansAllMonitors);
  expectEqual(read.NumCars, 17, "NumCars");
  expectEqual(read.NumSkids, 1995, "NumSkids");
  expectEqual(read.CarSize, 90, "CarSize");
  expectEqual(read.TileBG, false, "TileBG");
  expectEqual(read.WantSky, false, "WantSky");
  expectEqual(read.BGType, UseMyWallpaper, "BGType");
  expectEqual(read.BGPath, written.BGPath, "BGPath");
  expectEqual(spansAllMonitors, false, "PrimaryOnly");

  const std::vector<std::uint8_t> unselected = {'v', 'a', 'n', '.', 'c', 'a', 'r', 0, 0};
  platform::SettingsKey key;
  expect(key.openForWrite(kSettingsProduct) &&
             key.writeMultiString("DataSelection", unselected.data(), unselected.size()) && key.commit(),
         "DataSelection is written");
  key.close();
  loadSettings(read, spansAllMonitors);
  expect(read.DataSelection == unselected, "DataSelection reads back byte for byte");
  DWORD type = 0;
  RegGetValueA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\Skidplane", "DataSelection", RRF_RT_ANY, &type, nullptr,
               nullptr);
  expectEqual(type, static_cast<DWORD>(REG_MULTI_SZ), "DataSelection is stored as REG_MULTI_SZ");
}

void setRaw(HKEY root, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = nullptr;
  RegCreateKeyExA(root, "Software\\Mirthwerk\\Skidplane", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}
void setText(HKEY root, const char* name, DWORD type, const std::string& text) {
  setRaw(root, name, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
}
void setNumber(const char* name, DWORD value) { setRaw(HKEY_CURRENT_USER, name, REG_DWORD, &value, sizeof value); }

// Values of the types a registry editor lets anyone store: each setting reads
// only its own type, and an unknown background is the default.
void checkTypedValues() {
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\Skidplane");
  setText(HKEY_CURRENT_USER, "NumCars", REG_SZ, "12");
  setText(HKEY_CURRENT_USER, "BGType", REG_SZ, "1");
  setNumber("CarSize", 500);
  setText(HKEY_CURRENT_USER, "BGPath", REG_EXPAND_SZ, "%SystemRoot%\\Web\\");
  setText(HKEY_CURRENT_USER, "DataSelection", REG_SZ, "racer.car");
  const DWORD skids = 40;
  setRaw(HKEY_CURRENT_USER, "NumSkids", REG_BINARY, &skids, sizeof skids);
  Settings read;
  bool spansAllMonitors = true;
  loadSettings(read, spansAllMonitors);
  expectEqual(read.NumCars, 5, "NumCars stored as the text \"12\" is the default");
  expectEqual(read.BGType, GrabCurrentScreen, "BGType stored as the text \"1\" is the default");
  expectEqual(read.NumSkids, 500, "NumSkids stored as binary bytes is the default");
  expectEqual(read.CarSize, 500, "CarSize 500 runs as stored");
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  expectEqual(read.BGPath, std::string(windows) + "\\Web\\", "a REG_EXPAND_SZ BGPath is expanded");
  expect(read.DataSelection.empty(), "DataSelection stored as REG_SZ selects every car");
  setNumber("BGType", 7);
  loadSettings(read, spansAllMonitors);
  expectEqual(read.BGType, GrabCurrentScreen, "BGType 7 is the default");
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\Skidplane");
}

// The setup writes the data folder for every account of the PC; the user's own
// "dataPath" still comes first.
void checkMachineDataFolder() {
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\Skidplane");
  setText(HKEY_LOCAL_MACHINE, "dataPath", REG_SZ, "C:\\Games\\Skid Plane");
  Settings read;
  bool spansAllMonitors = true;
  loadSettings(read, spansAllMonitors);
  expectEqual(read.dataPath, "C:\\Games\\Skid Plane\\", "without the user's dataPath, the machine's counts");
  setText(HKEY_CURRENT_USER, "dataPath", REG_SZ, "D:\\Mine\\");
  loadSettings(read, spansAllMonitors);
  expectEqual(read.dataPath, "D:\\Mine\\", "the user's own dataPath wins");
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Mirthwerk\\Skidplane");
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Mirthwerk");
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Mirthwerk\\Skidplane");
  loadSettings(read, spansAllMonitors);
  expectEqual(read.dataPath, "C:\\Program Files\\Mirthwerk\\Skidplane\\", "with neither, the usual folder");
}

}  // namespace

void runSettingsChecks() {
  removeCheckKey();
  checkRawValues();
  checkSettingsRoundTrip();
  checkTypedValues();
  checkMachineDataFolder();
}

}  // namespace skid::win32check
