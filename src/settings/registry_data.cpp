// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/registry_data.h"

#include <algorithm>

#include "core/little_endian.h"

namespace skid {

std::optional<std::int32_t> storedNumber(const RegistryData& data) {
  if (data.type != registry_type::kNumber || data.bytes.size() != 4) return std::nullopt;
  return loadI32(data.bytes.data());
}

std::optional<StoredText> storedText(const RegistryData& data, std::size_t limit) {
  const bool expandable = data.type == registry_type::kExpandableText;
  if ((data.type != registry_type::kText && !expandable) || data.bytes.size() > limit) return std::nullopt;
  return StoredText{textUpToZero(data.bytes), expandable};
}

std::optional<std::vector<std::uint8_t>> storedTextList(const RegistryData& data) {
  if (data.type != registry_type::kTextList || data.bytes.empty()) return std::nullopt;
  return data.bytes;
}

std::string textUpToZero(const std::vector<std::uint8_t>& bytes) {
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  return std::string(bytes.begin(), end);
}

}  // namespace skid
