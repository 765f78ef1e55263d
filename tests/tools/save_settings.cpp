// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the settings dialog's OK does, from a script: reads the stored settings,
// sets the number of cars and saves them. Exit status 0 when saved, 1 when not.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "formats/car_catalogue.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
  int cars = 0;
  const std::string_view text = argc == 2 ? argv[1] : "";
  if (std::from_chars(text.data(), text.data() + text.size(), cars).ec != std::errc{}) {
    std::fprintf(stderr, "usage: skidplane-save-settings NUMBER-OF-CARS\n");
    return 2;
  }
  skid::Settings record;
  bool spansAllMonitors = true;
  skid::loadSettings(record, spansAllMonitors);
  record.NumCars = cars;
  if (!skid::saveSettings(record, spansAllMonitors, skid::CarCatalogue{}, {})) {
    std::fprintf(stderr, "skidplane-save-settings: Unable to save settings!\n");
    return 1;
  }
  return 0;
}
