// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the preview's saver reads besides the car packs: the settings as the
// dialog shows them and the screen as it was when the dialog opened, kept in a
// folder of this process's own under the user's runtime folder, that only the
// user can read, and removed with the dialog.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/car_catalogue.h"
#include "settings/settings.h"

namespace skid::platform {

class PreviewFiles {
 public:
  PreviewFiles();
  ~PreviewFiles();
  PreviewFiles(const PreviewFiles&) = delete;
  PreviewFiles& operator=(const PreviewFiles&) = delete;

  bool usable() const { return !folder_.empty(); }
  // Keeps the screen, squeezed to width x height; where the desktop shows no one
  // its screen (Wayland) there is none, and the preview lies on the wallpaper.
  void keepScreen(int width, int height);
  // Empty without a screen.
  const std::string& screenPicture() const { return screen_; }
  // Writes the settings the dialog shows, as OK would store them; true when
  // they differ from those last written (and were written).
  bool writeSettings(const Settings& record, bool spansAllMonitors, const CarCatalogue& catalogue,
                     const std::vector<std::int32_t>& selectedItems);
  const std::string& settingsFile() const { return settings_; }

 private:
  std::string folder_;
  std::string screen_;
  std::string settings_;
  std::string written_;  // the text of the settings last written
};

}  // namespace skid::platform
