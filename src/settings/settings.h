// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The user's choices, persisted under one settings key of the current user.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settings/setting_ranges.h"

namespace skid {

enum BackgroundType : std::int32_t {
  GrabCurrentScreen = 0,
  UseMyWallpaper = 1,
  LoadRandomImage = 2,
};

// A stored kind the saver does not know is the default, as if none were stored.
constexpr std::int32_t knownBackground(std::int32_t BGType) {
  return BGType >= GrabCurrentScreen && BGType <= LoadRandomImage ? BGType : GrabCurrentScreen;
}

struct Settings {
  std::int32_t NumCars = kCarCountRange.usual;
  std::int32_t NumSkids = kSkidMarkRange.usual;
  std::int32_t CarSize = kCarSizeRange.usual;
  bool TileBG = true;
  std::int32_t BGType = GrabCurrentScreen;
  std::string BGPath;  // ends with the path separator once loaded
  bool WantSky = true;
  std::string dataPath;  // ends with the path separator once loaded; never written
  // "DataSelection" exactly as read (empty = none); handed to the car catalogue,
  // then cleared.
  std::vector<std::uint8_t> DataSelection;
  // The locked saver may show the grabbed screen; off, it shows the wallpaper or
  // a random picture instead. Kept only where the dialog never shows it.
  bool LockShowsScreen = false;
  // Seconds a password check behind the lock may take before it is given up
  // and the user may try again. Kept only where the dialog never shows it.
  std::int32_t LockCheckSeconds = 30;
};

}  // namespace skid
