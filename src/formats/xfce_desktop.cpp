// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/xfce_desktop.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "formats/utf8.h"

namespace skid {
namespace {

constexpr std::string_view kScreen = "/backdrop/screen0/";

// One property's full name ("/backdrop/screen0/monitor0/...") and value.
struct Property {
  std::string name;
  std::string value;
};

// XML's five named entities and numeric references; an entity it cannot read is
// kept as it stands.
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

// The value of attribute name in a tag's text (after the element's name), or none.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::size_t at = tag.find_first_of(kSpace);
  while (at != std::string_view::npos && at < tag.size()) {
    const std::size_t nameStart = tag.find_first_not_of(kSpace, at);
    if (nameStart == std::string_view::npos) return std::nullopt;
    const std::size_t equals = tag.find('=', nameStart);
    if (equals == std::string_view::npos) return std::nullopt;
    const std::size_t nameEnd = tag.find_last_not_of(kSpace, equals - 1);
    const std::size_t quote = tag.find_first_not_of(kSpace, equals + 1);
    if (quote == std::string_view::npos || (tag[quote] != '"' && tag[quote] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[quote], quote + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (tag.substr(nameStart, nameEnd + 1 - nameStart) == name) return tag.substr(quote + 1, close - quote - 1);
    at = close + 1;
  }
  return std::nullopt;
}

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

bool startsWithWord(std::string_view tag, std::string_view word) {
  return tag.substr(0, word.size()) == word &&
         (tag.size() == word.size() || std::string_view(" \t\r\n/").find(tag[word.size()]) != std::string_view::npos);
}

bool usedSetting(std::string_view name) {
  for (std::string_view setting : {"/last-image", "/image-path", "/image-style", "/image-show"}) {
    if (name.size() >= setting.size() && name.substr(name.size() - setting.size()) == setting) return true;
  }
  return false;
}

// Longer names than this are no xfdesktop setting: they are not kept.
constexpr std::size_t kLongestName = 4096;

// The properties under screen 0 that name a picture or its style, in file order.
std::vector<Property> backdropProperties(std::string_view xml) {
  std::vector<Property> found;
  std::string path;
  std::vector<std::size_t> parentLengths;
  std::size_t at = 0;
  while ((at = xml.find('<', at)) != std::string_view::npos) {
    if (xml.substr(at, 4) == "<!--") {
      const std::size_t end = xml.find("-->", at + 4);
      if (end == std::string_view::npos) break;
      at = end + 3;
      continue;
    }
    const std::size_t end = tagEnd(xml, at);
    if (end == std::string_view::npos) break;
    const std::string_view tag = xml.substr(at + 1, end - at - 1);
    at = end + 1;
    if (startsWithWord(tag, "/property")) {
      if (parentLengths.empty()) continue;
      path.resize(parentLengths.back());
      parentLengths.pop_back();
      continue;
    }
    if (!startsWithWord(tag, "property")) continue;
    const std::size_t parentLength = path.size();
    path += '/';
    path += withoutEntities(attribute(tag, "name").value_or(""));
    const std::optional<std::string_view> value = attribute(tag, "value");
    if (value && path.size() <= kLongestName && path.substr(0, kScreen.size()) == kScreen && usedSetting(path)) {
      found.push_back({path, withoutEntities(*value)});
    }
    if (!tag.empty() && tag.back() == '/') {
      path.resize(parentLength);
    } else {
      parentLengths.push_back(parentLength);
    }
  }
  return found;
}

const std::string* lastValue(const std::vector<Property>& properties, const std::string& name) {
  const std::string* value = nullptr;
  for (const Property& p : properties) {
    if (p.name == name) value = &p.value;
  }
  return value;
}

}  // namespace

std::optional<std::string> xfceDesktopWallpaper(std::string_view channelXml) {
  const std::vector<Property> properties = backdropProperties(channelXml);
  for (const Property& p : properties) {
    const std::string_view rest = std::string_view(p.name).substr(kScreen.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) continue;
    const std::string_view setting = rest.substr(slash);
    if (setting != "/workspace0/last-image" && setting != "/image-path") continue;
    // The first monitor that names a picture decides.
    const std::string monitor = std::string(kScreen) + std::string(rest.substr(0, slash));
    const std::string* style = lastValue(properties, monitor + "/workspace0/image-style");
    const std::string* shown = lastValue(properties, monitor + "/image-show");
    if ((style != nullptr && *style == "0") || (shown != nullptr && *shown == "false")) return std::nullopt;
    const std::string* image = lastValue(properties, monitor + "/workspace0/last-image");
    if (image == nullptr) image = lastValue(properties, monitor + "/image-path");
    if (image->empty()) return std::nullopt;
    return *image;
  }
  return std::nullopt;
}

}  // namespace skid
