// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/xml_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "formats/utf8.h"

namespace skid {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The end of the tag that starts at open: its first ">" outside quotes.
std::size_t tagEnd(std::string_view xml, std::size_t open) {
  char quote = 0;
  for (std::size_t i = open + 1; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Where a part that is no element ends, just past its closing mark; 0 when the
// tag at open is an element's.
std::size_t skippedPartEnd(std::string_view xml, std::size_t open) {
  static constexpr std::pair<std::string_view, std::string_view> kParts[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  for (const auto& [start, end] : kParts) {
    if (xml.substr(open, start.size()) != start) continue;
    const std::size_t at = xml.find(end, open + start.size());
    return at == std::string_view::npos ? xml.size() : at + end.size();
  }
  if (xml.substr(open, 2) != "<!") return 0;
  // A document type: up to its first ">" outside its internal subset.
  const std::size_t subset = xml.find('[', open);
  const std::size_t close = xml.find('>', open);
  std::size_t from = open;
  if (subset != std::string_view::npos && subset < close) from = xml.find(']', subset);
  const std::size_t end = from == std::string_view::npos ? from : xml.find('>', from);
  return end == std::string_view::npos ? xml.size() : end + 1;
}

XmlTag tagOf(std::string_view text) {
  XmlTag tag;
  tag.text = text;
  std::string_view name = text;
  if (!name.empty() && name.front() == '/') {
    tag.closes = true;
    name.remove_prefix(1);
  } else {
    tag.opens = true;
    tag.closes = !text.empty() && text.back() == '/';
  }
  name = name.substr(0, name.find_first_of(" \t\r\n/"));
  const std::size_t colon = name.find(':');
  tag.name = colon == std::string_view::npos ? name : name.substr(colon + 1);
  return tag;
}

}  // namespace

void walkXml(std::string_view xml, const std::function<void(const XmlTag&)>& onTag,
             const std::function<void(std::string_view)>& onText) {
  std::size_t at = 0;
  while (at < xml.size()) {
    const std::size_t open = xml.find('<', at);
    if (onText && open != at) onText(xml.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) return;
    if (const std::size_t skipped = skippedPartEnd(xml, open)) {
      at = skipped;
      continue;
    }
    const std::size_t end = tagEnd(xml, open);
    if (end == std::string_view::npos) return;
    onTag(tagOf(xml.substr(open + 1, end - open - 1)));
    at = end + 1;
  }
}

std::optional<std::string_view> attribute(const XmlTag& tag, std::string_view name) {
  const std::string_view text = tag.text;
  std::size_t at = text.find_first_of(kSpace);
  while (at != std::string_view::npos && at < text.size()) {
    const std::size_t nameStart = text.find_first_not_of(kSpace, at);
    if (nameStart == std::string_view::npos) return std::nullopt;
    const std::size_t equals = text.find('=', nameStart);
    if (equals == std::string_view::npos) return std::nullopt;
    const std::size_t nameEnd = text.find_last_not_of(kSpace, equals - 1);
    const std::size_t quote = text.find_first_not_of(kSpace, equals + 1);
    if (quote == std::string_view::npos || (text[quote] != '"' && text[quote] != '\'')) return std::nullopt;
    const std::size_t close = text.find(text[quote], quote + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (text.substr(nameStart, nameEnd + 1 - nameStart) == name) return text.substr(quote + 1, close - quote - 1);
    at = close + 1;
  }
  return std::nullopt;
}

std::string withoutEntities(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (semicolon == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view entity = text.substr(i + 1, semicolon - i - 1);
    bool read = false;
    for (const auto& [name, c] : kNamed) {
      if (entity == name) {
        out += c;
        read = true;
      }
    }
    if (!read && entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x' || entity[1] == 'X';
      const std::string_view digits = entity.substr(hex ? 2 : 1);
      std::uint32_t code = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      read = error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && code > 0 &&
             code <= 0x10ffff;
      if (read) appendUtf8(out, code);
    }
    if (!read) {
      out += text[i];
      continue;
    }
    i = semicolon;
  }
  return out;
}

}  // namespace skid
