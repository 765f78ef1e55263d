// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picking a random picture from a folder. Folders end with the path separator;
// file names come back bare, without their folder.
#pragma once
#include <cstdint>
#include <string>

namespace skid {

// The patterns a random picture is taken from, in the order they are counted.
inline constexpr const char* kImagePatterns[] = {"*.jpg", "*.gif", "*.bmp"};

std::int32_t countImages(const std::string& folder, const std::string& pattern);
// The name of match number index (from 0) in the search order countImages sees.
bool findImage(const std::string& folder, const std::string& pattern, std::int32_t index, std::string& name);
// Every match of the three patterns has the same chance; one draw from the shared
// random generator.
bool pickRandomImage(const std::string& folder, std::string& name);

}  // namespace skid
