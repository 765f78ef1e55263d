// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// KDE's wallpaper packages: a folder whose contents/images/ holds the same
// picture at several sizes, each file named by its size ("1920x1080.jpg").
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "formats/picture_header.h"

namespace skid {

// Of the file names, the picture that best fits a screen of that size: the
// proportions nearest the screen's, then the smallest that covers the screen,
// else the largest. Names that give no size are passed over; none when no name
// does.
std::optional<std::string> bestPackagePicture(const std::vector<std::string>& names, PictureSize screen);

// The same choice among sizes given outright (GNOME's slide shows list them):
// the index of the best, none when there is no size or no screen.
std::optional<std::size_t> bestFittingSize(const std::vector<PictureSize>& sizes, PictureSize screen);

}  // namespace skid
