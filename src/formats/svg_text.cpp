// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/svg_text.h"

#include <string_view>

namespace skid {
namespace {

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// text from after the first end on, or empty when end never comes.
std::string_view after(std::string_view text, std::string_view end) {
  const std::size_t at = text.find(end);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + end.size());
}

std::string_view withoutSpace(std::string_view text) {
  const std::size_t at = text.find_first_not_of(" \t\r\n");
  return at == std::string_view::npos ? std::string_view() : text.substr(at);
}

// A document type ends at the first ">" outside its internal subset ("[...]").
std::string_view afterDocumentType(std::string_view text) {
  const std::size_t close = text.find('>');
  const std::size_t subset = text.find('[');
  if (subset != std::string_view::npos && subset < close) return after(after(text, "]"), ">");
  return close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
}

}  // namespace

bool looksLikeSvg(const std::uint8_t* bytes, std::size_t count) {
  std::string_view text(reinterpret_cast<const char*>(bytes), bytes != nullptr ? count : 0);
  if (startsWith(text, "\xef\xbb\xbf")) text.remove_prefix(3);
  // Every step takes at least two bytes off, so the loop ends with the text.
  for (text = withoutSpace(text); !text.empty(); text = withoutSpace(text)) {
    if (startsWith(text, "<?")) {
      text = after(text.substr(2), "?>");
    } else if (startsWith(text, "<!--")) {
      text = after(text.substr(4), "-->");
    } else if (startsWith(text, "<!DOCTYPE")) {
      text = afterDocumentType(text.substr(9));
    } else {
      std::string_view name = text.substr(1);
      if (startsWith(name, "svg:")) name.remove_prefix(4);  // the namespace's usual prefix
      if (text[0] != '<' || !startsWith(name, "svg") || name.size() < 4) return false;
      const char next = name[3];
      return next == ' ' || next == '\t' || next == '\r' || next == '\n' || next == '>' || next == '/';
    }
  }
  return false;
}

}  // namespace skid
