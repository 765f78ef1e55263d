// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Reading and writing the user's choices in the settings key "Skidplane".
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace skid {

struct CarCatalogue;

inline constexpr std::string_view kSettingsProduct = "Skidplane";

// Fills the record and spansAllMonitors; every value missing or unreadable takes
// its default. The flag is stored as "PrimaryOnly", a name that says the
// opposite: nonzero spans the whole virtual screen, 0 keeps to the primary
// monitor. Numbers are kept as stored (see settings_limits.h for their users).
// What the run makes of a folder without pictures is the ground's choice
// (ground_choice.h), never the stored settings'. On Windows alone, as the
// original does, a random background makes BGPath the current directory (the
// folders made absolute first); where it cannot, BGPath becomes the current
// directory and the background the wallpaper for this run.
void loadSettings(Settings& record, bool& spansAllMonitors);

// What the dialog's OK keeps: every value but "dataPath", then "DataSelection",
// the file names of the catalogue entries whose indexes are not among
// selectedItems (all of them when none is selected). Saved as one document, so a
// failure leaves the stored settings as they were; false then.
[[nodiscard]] bool saveSettings(const Settings& record, bool spansAllMonitors, const CarCatalogue& catalogue,
                                const std::vector<std::int32_t>& selectedItems);

}  // namespace skid
