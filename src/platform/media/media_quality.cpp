// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/media_quality.h"

namespace skid::platform {

std::optional<MediaQuality> mediaQualityNamed(const std::string& name) {
  if (name == "low") return MediaQuality::Low;
  if (name == "medium") return MediaQuality::Medium;
  if (name == "high") return MediaQuality::High;
  return std::nullopt;
}

}  // namespace skid::platform
