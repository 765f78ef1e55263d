// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The words every file this project writes carries where its format keeps the
// name of the program that made it (a PNG's Software text, a video's comment, a
// WebP's creator tool). A file found at an output's name is replaced without
// asking only when it carries them: anything else may be the user's own work.
#pragma once
#include <string_view>

namespace skid {

inline constexpr std::string_view kWriterMark = "3D Skidplane";

}  // namespace skid
