// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The numbers a user chooses from. The dialog's scroll bars, both programs'
// command lines and XScreenSaver's settings page all offer exactly these, so a
// value one of them accepts is never refused or moved by another.
#pragma once
#include <cstdint>

namespace skid {

struct SettingRange {
  std::int32_t lowest;
  std::int32_t highest;
  std::int32_t usual;  // what a user who never opened the settings gets
};

inline constexpr SettingRange kCarCountRange = {2, 100, 5};
inline constexpr SettingRange kSkidMarkRange = {10, 2000, 500};
inline constexpr SettingRange kCarSizeRange = {30, 90, 50};
// Minutes of idle before the idle starter starts the saver: up to a day.
inline constexpr SettingRange kIdleStartMinutesRange = {1, 24 * 60, 10};

}  // namespace skid
