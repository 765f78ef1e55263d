// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/settings_document.h"

#include <cctype>
#include <cstdio>

namespace skid {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// What may follow a value on its line: blanks, then nothing or a comment.
bool onlyCommentLeft(std::string_view rest) {
  rest = trimmed(rest);
  return rest.empty() || rest.front() == '#';
}

// A quoted text at the start of 'text'; 'text' is left just past the closing quote.
std::optional<std::string> parseQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string bytes;
  std::size_t i = 1;
  while (i < text.size() && text[i] != '"') {
    char c = text[i++];
    if (c != '\\') {
      bytes.push_back(c);
      continue;
    }
    if (i >= text.size()) return std::nullopt;
    switch (char escape = text[i++]) {
      case '\\':
      case '"': bytes.push_back(escape); break;
      case 'n': bytes.push_back('\n'); break;
      case 'r': bytes.push_back('\r'); break;
      case 't': bytes.push_back('\t'); break;
      case '0': bytes.push_back('\0'); break;
      case 'x': {
        int high = i < text.size() ? hexDigit(text[i]) : -1;
        int low = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  if (i >= text.size()) return std::nullopt;  // no closing quote
  text.remove_prefix(i + 1);
  return bytes;
}

// A number that fits the 4 bytes of a stored number: decimal from -2^31 to
// 2^32 - 1 or hexadecimal with 0x; 'text' is left just past its digits.
std::optional<std::uint32_t> parseNumber(std::string_view& text) {
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  unsigned base = 10;
  if (!negative && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  std::size_t digits = 0;
  for (; digits < text.size(); ++digits) {
    int digit = hexDigit(text[digits]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    magnitude = magnitude * base + static_cast<unsigned>(digit);
    if (magnitude > 0xffffffffull) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  if (negative && magnitude > 0x80000000ull) return std::nullopt;
  text.remove_prefix(digits);
  return static_cast<std::uint32_t>(negative ? 0u - static_cast<std::uint32_t>(magnitude)
                                             : static_cast<std::uint32_t>(magnitude));
}

// The value at the start of text; text is left just past it.
std::optional<SettingsValue> parseValue(std::string_view& text) {
  SettingsValue value;
  if (text.substr(0, 5) == "multi") {
    text = trimmed(text.substr(5));
    value.kind = SettingsValue::Kind::MultiText;
  } else if (!text.empty() && text.front() == '"') {
    value.kind = SettingsValue::Kind::Text;
  } else {
    auto number = parseNumber(text);
    if (!number) return std::nullopt;
    value.number = *number;
    return value;
  }
  auto bytes = parseQuoted(text);
  if (!bytes) return std::nullopt;
  value.bytes = std::move(*bytes);
  return value;
}

std::string quoted(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out.push_back(c);  // UTF-8 names stay readable
        }
    }
  }
  return out + "\"";
}

std::string formatValue(const SettingsValue& value) {
  switch (value.kind) {
    case SettingsValue::Kind::Number: return std::to_string(static_cast<std::int32_t>(value.number));
    case SettingsValue::Kind::Text: return quoted(value.bytes);
    case SettingsValue::Kind::MultiText: return "multi " + quoted(value.bytes);
  }
  return {};
}

}  // namespace

SettingsDocument SettingsDocument::parse(std::string_view text) {
  SettingsDocument document;
  // Bounded by the text: every line takes at least its own bytes off.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    Line line;
    if (end != std::string_view::npos) line.ending = "\n";
    if (!raw.empty() && raw.back() == '\r') {  // CR LF line ends stay CR LF
      raw.remove_suffix(1);
      line.ending = "\r" + line.ending;
    }
    line.text = std::string(raw);
    std::string_view content = trimmed(raw);
    std::size_t equals = content.find('=');
    bool comment = content.empty() || content.front() == '#' || content.front() == ';';
    if (!comment && equals != std::string_view::npos) {
      std::string_view name = trimmed(content.substr(0, equals));
      std::string_view rest = trimmed(content.substr(equals + 1));
      const std::size_t valueStart = static_cast<std::size_t>(rest.data() - raw.data());
      auto value = parseValue(rest);
      if (!name.empty() && value && onlyCommentLeft(rest)) {
        line.name = std::string(name);
        line.value = std::move(*value);
        line.valueStart = valueStart;
        line.valueEnd = static_cast<std::size_t>(rest.data() - raw.data());
      }
    }
    document.lines_.push_back(std::move(line));
  }
  return document;
}

SettingsDocument SettingsDocument::withHeader(std::string_view product) {
  std::string header = "# " + std::string(product) +
                       " settings, one per line: Name = value.\n"
                       "# Numbers as they are, texts in double quotes (escapes \\\\ \\\" \\n \\t \\0 \\xHH),\n"
                       "# lists of texts as multi \"name\\0other\\0\\0\". Unreadable lines are ignored.\n";
  return parse(header);
}

std::string SettingsDocument::format() const {
  std::string text;
  for (const Line& line : lines_) text += line.text + line.ending;
  return text;
}

int SettingsDocument::findLine(std::string_view name) const {
  for (int i = static_cast<int>(lines_.size()) - 1; i >= 0; --i) {
    if (!lines_[i].name.empty() && sameName(lines_[i].name, name)) return i;
  }
  return -1;
}

std::optional<SettingsValue> SettingsDocument::find(std::string_view name) const {
  int index = findLine(name);
  if (index < 0) return std::nullopt;
  return lines_[index].value;
}

// A value that changes is written between what stood before it and after it on
// its line (the name as spelt, the blanks, a trailing comment), and a value that
// stays leaves its line as it was, to the byte.
void SettingsDocument::set(std::string_view name, const SettingsValue& value) {
  const int index = findLine(name);
  if (index >= 0) {
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (line.value == value) return;
    const std::string formatted = formatValue(value);
    line.text = line.text.substr(0, line.valueStart) + formatted + line.text.substr(line.valueEnd);
    line.valueEnd = line.valueStart + formatted.size();
    line.value = value;
    return;
  }
  // A last line cut short after its CR ends with CR LF; then a new line ends as
  // the file's first line does (CR LF or LF), and a last line that had no line
  // end gets that one before it.
  if (!lines_.empty() && lines_.back().ending == "\r") lines_.back().ending = "\r\n";
  const std::string ending = !lines_.empty() && lines_.front().ending == "\r\n" ? "\r\n" : "\n";
  if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
  const std::string prefix = std::string(name) + " = ";
  const std::string formatted = formatValue(value);
  lines_.push_back(
      {prefix + formatted, ending, std::string(name), value, prefix.size(), prefix.size() + formatted.size()});
}

}  // namespace skid
