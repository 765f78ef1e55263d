// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The text form of a settings key: one value per line, "Name = value", where the
// value is a number (NumCars = 5), a text in double quotes (BGPath = "/pics/") or
// a list of texts as its raw bytes (DataSelection = multi "a.car\0\0"). Texts take
// the escapes \\ \" \n \r \t \0 and \xHH. Lines starting with '#' or ';' are
// comments. Lines that cannot be read are ignored but kept, so that a hand edit
// gone wrong is never thrown away by the next save.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skid {

struct SettingsValue {
  enum class Kind { Number, Text, MultiText };
  Kind kind = Kind::Number;
  std::uint32_t number = 0;
  std::string bytes;  // Text without its terminating zero; MultiText exactly as stored
  bool operator==(const SettingsValue&) const = default;
};

class SettingsDocument {
 public:
  static SettingsDocument parse(std::string_view text);
  // A new document starts with a comment that explains the format to the reader.
  static SettingsDocument withHeader(std::string_view product);
  std::string format() const;

  // Value names are matched without regard to letter case, as registry names
  // are; where a name appears twice, the later line counts.
  std::optional<SettingsValue> find(std::string_view name) const;
  // Replaces the value on the line that find() reads, keeping the rest of the
  // line, or appends a line. Every other line keeps its bytes and its line end.
  void set(std::string_view name, const SettingsValue& value);

 private:
  struct Line {
    std::string text;    // as read, or with its new value when set
    std::string ending;  // "\n", "\r\n" or, on a last line without one, nothing
    std::string name;    // empty for comments and lines that cannot be read
    SettingsValue value;
    std::size_t valueStart = 0;  // where the value stands in text
    std::size_t valueEnd = 0;
  };
  std::vector<Line> lines_;

  int findLine(std::string_view name) const;
};

}  // namespace skid
