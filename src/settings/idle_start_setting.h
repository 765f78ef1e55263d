// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// "Start after N minutes of idle": the idle starter's time, kept in the settings
// beside the rest as "IdleStartMinutes", 0 when the starter is off. The saver
// itself never reads it, so it stays out of the Settings record and the Windows
// saver's registry.
#pragma once
#include <cstdint>
#include <optional>

#include "settings/setting_ranges.h"

namespace skid {

// The stored minutes; 0 when off, missing, or outside kIdleStartMinutesRange.
std::int32_t loadIdleStartMinutes();
// 0 turns the starter off. False when the settings could not be written.
[[nodiscard]] bool saveIdleStartMinutes(std::int32_t minutes);

// The starter's time for a run: the seconds given on its command line, else the
// stored minutes, else the usual ones.
std::int64_t idleStartSeconds(std::optional<std::int64_t> given);

}  // namespace skid
