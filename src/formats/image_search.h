// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picking a random picture from a folder. Folders end with the path separator;
// file names come back bare, without their folder.
#pragma once
#include <cstdint>
#include <string>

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
// Every match of the patterns has the same chance; one draw from the shared
// random generator.
bool pickRandomImage(const std::string& folder, std::string& name);

}  // namespace skid
