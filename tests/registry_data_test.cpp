// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/registry_data.h"

#include <gtest/gtest.h>

#include <string_view>

namespace skid {
namespace {

constexpr std::uint32_t kBinary = 3;  // REG_BINARY: bytes of no particular meaning
constexpr std::uint32_t kBigEndianNumber = 5;
constexpr std::uint32_t kLargeNumber = 11;  // REG_QWORD

RegistryData data(std::uint32_t type, std::string_view bytes) { return {type, {bytes.begin(), bytes.end()}}; }

// What a number setting becomes of each stored value: a registry editor may
// store "12" as text, which as raw bytes would read 0x3231 cars.
TEST(RegistryData, ANumberIsAFourByteDwordAndNothingElse) {
  struct Case {
    const char* what;
    RegistryData stored;
    std::optional<std::int32_t> number;
  } cases[] = {
      {"a DWORD", data(registry_type::kNumber, std::string_view("\x0c\0\0\0", 4)), 12},
      {"a negative DWORD", data(registry_type::kNumber, "\xff\xff\xff\xff"), -1},
      {"text \"12\"", data(registry_type::kText, std::string_view("12\0", 3)), std::nullopt},
      {"text \"1\" as the background", data(registry_type::kText, std::string_view("1\0", 2)), std::nullopt},
      {"expandable text", data(registry_type::kExpandableText, std::string_view("5\0", 2)), std::nullopt},
      {"four binary bytes", data(kBinary, std::string_view("\x05\0\0\0", 4)), std::nullopt},
      {"a big-endian DWORD", data(kBigEndianNumber, std::string_view("\0\0\0\x05", 4)), std::nullopt},
      {"a QWORD", data(kLargeNumber, std::string_view("\x05\0\0\0\0\0\0\0", 8)), std::nullopt},
      {"a list", data(registry_type::kTextList, std::string_view("5\0\0", 3)), std::nullopt},
      {"a DWORD of two bytes", data(registry_type::kNumber, std::string_view("\x05\0", 2)), std::nullopt},
      {"a DWORD of no bytes", data(registry_type::kNumber, ""), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(storedNumber(c.stored), c.number) << c.what;
}

TEST(RegistryData, TextIsPlainOrExpandableTextWithinTheLimit) {
  struct Case {
    const char* what;
    RegistryData stored;
    std::optional<std::string> text;
    bool expandable;
  } cases[] = {
      {"text", data(registry_type::kText, std::string_view("C:\\Pictures\\\0", 13)), "C:\\Pictures\\", false},
      {"text without its zero", data(registry_type::kText, "C:\\Pictures"), "C:\\Pictures", false},
      {"text ends at its first zero", data(registry_type::kText, std::string_view("C:\\\0junk\0", 9)), "C:\\", false},
      {"expandable text", data(registry_type::kExpandableText, std::string_view("%USERPROFILE%\\\0", 15)),
       "%USERPROFILE%\\", true},
      {"at the limit", data(registry_type::kText, std::string(15, 'a') + '\0'), std::string(15, 'a'), false},
      {"past the limit", data(registry_type::kText, std::string(16, 'a') + '\0'), std::nullopt, false},
      {"a DWORD", data(registry_type::kNumber, std::string_view("C:\\\0", 4)), std::nullopt, false},
      {"a list", data(registry_type::kTextList, std::string_view("C:\\\0\0", 5)), std::nullopt, false},
      {"binary bytes", data(kBinary, "C:\\"), std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<StoredText> text = storedText(c.stored, 16);
    ASSERT_EQ(text.has_value(), c.text.has_value()) << c.what;
    if (!text) continue;
    EXPECT_EQ(text->text, *c.text) << c.what;
    EXPECT_EQ(text->expandable, c.expandable) << c.what;
  }
}

TEST(RegistryData, AListIsAMultiStringExactlyAsStored) {
  const RegistryData list = data(registry_type::kTextList, std::string_view("a.car\0\0", 7));
  EXPECT_EQ(storedTextList(list), list.bytes);
  EXPECT_EQ(storedTextList(data(registry_type::kTextList, std::string_view("\0", 1))),
            std::vector<std::uint8_t>{0});  // the empty list
  EXPECT_EQ(storedTextList(data(registry_type::kTextList, "")), std::nullopt);
  EXPECT_EQ(storedTextList(data(registry_type::kText, std::string_view("a.car\0", 6))), std::nullopt);
  EXPECT_EQ(storedTextList(data(kBinary, std::string_view("a.car\0\0", 7))), std::nullopt);
}

}  // namespace
}  // namespace skid
