// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How hard the video and animation encoders squeeze: a few named steps, so that a
// user picks a trade of size against fidelity without knowing any encoder's scale.
#pragma once
#include <optional>
#include <string>

namespace skid::platform {

enum class MediaQuality { Low, Medium, High };

// "low", "medium" or "high"; nothing for any other word.
std::optional<MediaQuality> mediaQualityNamed(const std::string& name);

}  // namespace skid::platform
