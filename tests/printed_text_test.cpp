// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/printed_text.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(PrintedText, ControlsAndBrokenUtf8AreEscapedReadably) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain name.png", "plain name.png"},
      {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
      {"a\\b", "a\\\\b"},
      {"tab\there", "tab\\x09here"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // é stays
      {"\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},            // a C1 control in UTF-8
      {"\xff\xc3", "\\xFF\\xC3"},  // no UTF-8 at all, and cut short
      {"\x7f", "\\x7F"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(printable(text), printed) << printed;
}

TEST(PrintedText, ShellWordsPasteBack) {
  EXPECT_EQ(shellWord("cars/taxi.car"), "cars/taxi.car");
  EXPECT_EQ(shellWord("my car's name"), "'my car'\\''s name'");
  EXPECT_EQ(shellWord(""), "''");
  EXPECT_EQ(shellWord("a\nb'"), "$'a\\x0Ab\\''");
}

}  // namespace
}  // namespace skid
