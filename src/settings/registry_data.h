// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A registry value read as the type it is stored with. The registry hands back
// a value's type beside its bytes, and anyone with a registry editor can store a
// number as text or a path as a list: a setting takes its value only from the
// type it is meant to have, and any other counts as missing, as on the other
// platforms' settings file. No Windows header: the types are the registry's own
// numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skid {

namespace registry_type {
inline constexpr std::uint32_t kText = 1;            // REG_SZ
inline constexpr std::uint32_t kExpandableText = 2;  // REG_EXPAND_SZ: %VARIABLES% in it
inline constexpr std::uint32_t kNumber = 4;          // REG_DWORD, little-endian
inline constexpr std::uint32_t kTextList = 7;        // REG_MULTI_SZ
}  // namespace registry_type

struct RegistryData {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> bytes;
};

// A 32-bit number: a REG_DWORD of exactly four bytes.
std::optional<std::int32_t> storedNumber(const RegistryData& data);

struct StoredText {
  std::string text;         // up to the first zero byte, or all of the data
  bool expandable = false;  // its %VARIABLES% still to be replaced
};
// A REG_SZ or REG_EXPAND_SZ text whose data fit in limit bytes.
std::optional<StoredText> storedText(const RegistryData& data, std::size_t limit);

// A REG_MULTI_SZ list exactly as stored.
std::optional<std::vector<std::uint8_t>> storedTextList(const RegistryData& data);

// The text of bytes up to their first zero byte, or all of them.
std::string textUpToZero(const std::vector<std::uint8_t>& bytes);

}  // namespace skid
