// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picking a random picture from a folder. Folders end with the path separator;
// file names come back bare, without their folder, but for a picture picked from
// a subfolder, which comes back as the subfolder's name, the separator and its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid {

// The patterns a random picture is taken from, in the order they are counted.
// Windows' own decoder reads the first three only; elsewhere PNG and WebP, the
// usual wallpapers there, come after them, so a folder without them gives the
// same pick as before.
#ifdef _WIN32
inline constexpr const char* kImagePatterns[] = {"*.jpg", "*.gif", "*.bmp"};
#else
inline constexpr const char* kImagePatterns[] = {"*.jpg", "*.gif", "*.bmp", "*.png", "*.webp"};
#endif

std::int32_t countImages(const std::string& folder, const std::string& pattern);
// The name of match number index (from 0) in the search order countImages sees.
bool findImage(const std::string& folder, const std::string& pattern, std::int32_t index, std::string& name);
// Whether a folder without pictures lends those of its direct subfolders.
// Windows 10 and 11 keep the pictures of the default folder in subfolders
// ("C:\Windows\Web\Wallpaper\Windows\", "...\Theme1\"). On Linux the
// subfolders of /usr/share/backgrounds/ are each desktop's own packages, and
// the desktop's wallpaper setting already names the one its user sees.
#ifdef _WIN32
inline constexpr bool kSearchesSubfolders = true;
#else
inline constexpr bool kSearchesSubfolders = false;
#endif

// The folders the pictures of folder are taken from, as the part of their path
// after folder: folder itself ("") when it holds a picture, else, with
// subfolders, each of its direct subfolders that holds one, in name order. None
// when there is no picture.
std::vector<std::string> pictureFolders(const std::string& folder, bool subfolders = kSearchesSubfolders);
// Every match of the patterns in the picture folders has the same chance; one
// draw from the shared random generator. Within a folder the patterns count in
// their order; the folders follow each other in theirs.
bool pickRandomImage(const std::string& folder, std::string& name, bool subfolders = kSearchesSubfolders);

}  // namespace skid
