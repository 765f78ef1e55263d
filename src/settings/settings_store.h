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
// its default, and so does a background kind the saver does not know. The flag
// is stored as "PrimaryOnly", a name that says the opposite: nonzero spans the
// whole virtual screen, 0 keeps to the primary monitor. Numbers are kept as stored (see settings_limits.h for their
// users). With a random background whose folder has no picture, or cannot be made the current directory, the background
// becomes the wallpaper for this run; in the second case BGPath becomes the current directory. Sets the process's
// current directory to BGPath when the background is random.
void loadSettings(Settings& record, bool& spansAllMonitors);

// What the dialog's OK keeps: every value but "dataPath", then "DataSelection",
// the file names of the catalogue entries whose indexes are not among
// selectedItems (all of them when none is selected). Saved as one document, so a
// failure leaves the stored settings as they were; false then.
[[nodiscard]] bool saveSettings(const Settings& record, bool spansAllMonitors, const CarCatalogue& catalogue,
                                const std::vector<std::int32_t>& selectedItems);

}  // namespace skid
