// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/settings_document.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

using Kind = SettingsValue::Kind;

TEST(SettingsDocumentTest, ReadsNumbersTextsAndListsWithTheirEscapes) {
  auto document = SettingsDocument::parse(
      "# comment = 3\n"
      "NumCars = 7\r\n"
      "  CarSize=-30   # a remark\n"
      "Big = 4294967295\n"
      "Hex = 0x10\n"
      "BGPath = \"/pics/with \\\"quotes\\\" and \\\\ \\t\\x41\"\n"
      "DataSelection = multi \"a.car\\0b.car\\0\\0\"\n");
  EXPECT_EQ(document.find("NumCars")->number, 7u);
  EXPECT_EQ(static_cast<std::int32_t>(document.find("CarSize")->number), -30);
  EXPECT_EQ(document.find("Big")->number, 0xffffffffu);
  EXPECT_EQ(document.find("Hex")->number, 16u);
  EXPECT_EQ(document.find("BGPath")->kind, Kind::Text);
  EXPECT_EQ(document.find("BGPath")->bytes, "/pics/with \"quotes\" and \\ \tA");
  EXPECT_EQ(document.find("DataSelection")->kind, Kind::MultiText);
  EXPECT_EQ(document.find("DataSelection")->bytes, std::string("a.car\0b.car\0\0", 13));
  EXPECT_FALSE(document.find("comment"));
}

TEST(SettingsDocumentTest, IgnoresLinesThatCannotBeReadAndKeepsThem) {
  const char* broken[] = {
      "NumCars = 4294967296",  // needs more than 4 bytes
      "NumCars = -2147483649",
      "NumCars = five",
      "NumCars = 5 cars",
      "NumCars =",
      "= 5",
      "NumCars 5",
      "BGPath = \"no end",
      "BGPath = \"bad \\q escape\"",
      "BGPath = \"half \\x4\"",
      "BGPath = \"/a\" trailing",
      "DataSelection = multi a.car",
  };
  for (const char* line : broken) {
    auto document = SettingsDocument::parse(std::string(line) + "\n");
    EXPECT_FALSE(document.find("NumCars")) << line;
    EXPECT_FALSE(document.find("BGPath")) << line;
    EXPECT_FALSE(document.find("DataSelection")) << line;
    EXPECT_EQ(document.format(), std::string(line) + "\n");
  }
}

TEST(SettingsDocumentTest, SetReplacesTheLineThatCountsAndKeepsEverythingElse) {
  auto document = SettingsDocument::parse("# mine\nnumcars = 3\nNumCars = oops\nNUMCARS = 4\nOther = 1\n");
  EXPECT_EQ(document.find("NumCars")->number, 4u);  // the later line counts, any letter case
  document.set("NumCars", {Kind::Number, static_cast<std::uint32_t>(-2), {}});
  document.set("BGPath", {Kind::Text, 0, std::string("tab\there\nnew line\0zero\x7f\xc3\xa9", 25)});
  EXPECT_EQ(document.format(),
            "# mine\nnumcars = 3\nNumCars = oops\nNUMCARS = -2\nOther = 1\n"
            "BGPath = \"tab\\there\\nnew line\\0zero\\x7f\xc3\xa9\"\n");
  auto again = SettingsDocument::parse(document.format());
  EXPECT_EQ(again.find("BGPath")->bytes, document.find("BGPath")->bytes);
  EXPECT_EQ(static_cast<std::int32_t>(again.find("NumCars")->number), -2);
}

// A save changes the bytes of the values it changes and nothing else: line ends
// as they were (CR LF, none on the last line), the blanks and the trailing
// comment of a rewritten value, and every line whose value stays.
TEST(SettingsDocumentTest, ASaveChangesOnlyTheValuesThatChange) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"# mine\r\nNumCars = 3\r\nWantSky = 1\r\n", "# mine\r\nNumCars = 9\r\nWantSky = 1\r\nBGPath = \"/p/\"\r\n"},
      {"  NumCars\t=  3   # the kids like few\nBGPath = \"/p/\" # kept\n",
       "  NumCars\t=  9   # the kids like few\nBGPath = \"/p/\" # kept\n"},
      {"NumCars = 3 # old\r\nBGPath = \"/q/\"", "NumCars = 9 # old\r\nBGPath = \"/p/\""},
      {"WantSky = 1", "WantSky = 1\nNumCars = 9\nBGPath = \"/p/\"\n"},
      {"NumCars = 0x9\r\nBGPath = \"/p/\"\n", "NumCars = 0x9\r\nBGPath = \"/p/\"\n"},
      {"# no line end but a CR\r", "# no line end but a CR\r\nNumCars = 9\r\nBGPath = \"/p/\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    auto document = SettingsDocument::parse(c.before);
    document.set("NumCars", {Kind::Number, 9, {}});
    document.set("BGPath", {Kind::Text, 0, "/p/"});
    EXPECT_EQ(document.format(), c.after);
  }
}

TEST(SettingsDocumentTest, EveryByteOfAListSurvivesTheRoundTrip) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  SettingsDocument document;
  document.set("DataSelection", {Kind::MultiText, 0, bytes});
  auto again = SettingsDocument::parse(document.format());
  EXPECT_EQ(again.find("DataSelection")->bytes, bytes);
}

}  // namespace
}  // namespace skid
