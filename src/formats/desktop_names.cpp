// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/desktop_names.h"

#include <algorithm>
#include <utility>

namespace skid {
namespace {

constexpr std::pair<std::string_view, WallpaperDesktop> kNames[] = {
    {"kde", WallpaperDesktop::Plasma},          {"xfce", WallpaperDesktop::Xfce},
    {"x-cinnamon", WallpaperDesktop::Cinnamon}, {"cinnamon", WallpaperDesktop::Cinnamon},
    {"mate", WallpaperDesktop::Mate},           {"gnome", WallpaperDesktop::Gnome},
    {"gnome-classic", WallpaperDesktop::Gnome}, {"gnome-flashback", WallpaperDesktop::Gnome},
    {"unity", WallpaperDesktop::Gnome},         {"lxqt", WallpaperDesktop::Lxqt},
    {"sway", WallpaperDesktop::Sway},           {"hyprland", WallpaperDesktop::Hyprland}};

bool sameNoCase(std::string_view a, std::string_view lower) {
  return a.size() == lower.size() && std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
         });
}

}  // namespace

std::vector<WallpaperDesktop> namedWallpaperDesktops(std::string_view currentDesktop) {
  std::vector<WallpaperDesktop> named;
  while (true) {
    const std::size_t colon = currentDesktop.find(':');
    const std::string_view name = currentDesktop.substr(0, colon);
    for (const auto& [known, desktop] : kNames) {
      if (sameNoCase(name, known) && std::find(named.begin(), named.end(), desktop) == named.end())
        named.push_back(desktop);
    }
    if (colon == std::string_view::npos) return named;
    currentDesktop.remove_prefix(colon + 1);
  }
}

}  // namespace skid
