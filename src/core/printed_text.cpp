// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/printed_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace skid {
namespace {

std::string hexEscape(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// The length of the well-formed UTF-8 character at text[at] that is no C1
// control, or 0.
std::size_t printableCharacterLength(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                       : lead >= 0xe0 && lead <= 0xef ? 3
                       : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  // Overlong forms, surrogates, beyond U+10FFFF, and U+0080..U+009F.
  const unsigned char second = byte(at + 1);
  if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
      (lead == 0xf4 && second >= 0x90) || (lead == 0xc2 && second < 0xa0))
    return 0;
  return length;
}

bool hasControls(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = printableCharacterLength(text, at);
    if (length == 0) return true;
    at += length;
  }
  return false;
}

// The text with its controls escaped; escaped is what else needs a backslash.
std::string escaped(const std::string& text, const char* alsoEscaped) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = printableCharacterLength(text, at);
    if (length == 0) {
      out += hexEscape(static_cast<unsigned char>(text[at++]));
      continue;
    }
    if (length == 1 && std::strchr(alsoEscaped, text[at]) != nullptr) out += '\\';
    out.append(text, at, length);
    at += length;
  }
  return out;
}

}  // namespace

std::string printable(const std::string& text) { return escaped(text, "\\"); }

std::string shellWord(const std::string& text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || (c != '\0' && std::strchr("%+,-./:=@_", c) != nullptr);
  });
  if (plain) return text;
  if (hasControls(text)) return "$'" + escaped(text, "\\'") + "'";
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace skid
