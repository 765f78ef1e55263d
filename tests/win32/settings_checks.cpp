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

}  // namespace

void runSettingsChecks() {
  removeCheckKey();
  checkRawValues();
  checkSettingsRoundTrip();
}

}  // namespace skid::win32check
