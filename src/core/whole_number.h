// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A number on a command line: the whole text one number and nothing else.
#pragma once
#include <charconv>
#include <string_view>
#include <system_error>

namespace skid {

// True, with the number in value, when text is exactly one number of the
// type's range in the base: no sign the type cannot take, no spaces, nothing
// after it, no overflow. value is left as it was otherwise.
template <typename Number>
bool parseWholeNumber(std::string_view text, Number& value, int base = 10) {
  if (text.empty()) return false;
  Number read{};
  const char* end = text.data() + text.size();
  const auto [at, problem] = std::from_chars(text.data(), end, read, base);
  if (problem != std::errc{} || at != end) return false;
  value = read;
  return true;
}

}  // namespace skid
