// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// XScreenSaver's settings page for the saver offers the ranges and names the
// saver's command line takes: a slider that reached past them would start the
// saver with an option it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "settings/run_settings.h"

namespace skid {
namespace {

using Attributes = std::map<std::string, std::string>;

std::string readPage() {
  std::ifstream file(SKID_SOURCE_DIR "/src/apps/skidplane/skidplane.xml");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<Attributes> elements(const std::string& page, const std::string& tag) {
  std::vector<Attributes> found;
  const std::regex element("<" + tag + "\\s([^>]*)>");
  const std::regex attribute("([A-Za-z_-]+)=\"([^\"]*)\"");
  for (std::sregex_iterator at(page.begin(), page.end(), element), end; at != end; ++at) {
    Attributes attributes;
    const std::string inside = (*at)[1];
    for (std::sregex_iterator pair(inside.begin(), inside.end(), attribute); pair != end; ++pair)
      attributes[(*pair)[1]] = (*pair)[2];
    found.push_back(attributes);
  }
  return found;
}

TEST(XScreenSaverPage, SlidersOfferTheRangesOfTheCommandLine) {
  const std::string page = readPage();
  ASSERT_FALSE(page.empty()) << "src/apps/skidplane/skidplane.xml";
  std::map<std::string, Attributes> sliders;
  for (const Attributes& number : elements(page, "number")) sliders[number.at("arg")] = number;
  for (const NumberOption& option : kNumberOptions) {
    SCOPED_TRACE(option.name);
    const auto slider = sliders.find(std::string(option.name) + " %");
    ASSERT_NE(slider, sliders.end()) << "no slider passes " << option.name;
    EXPECT_EQ(slider->second.at("low"), std::to_string(option.range.lowest));
    EXPECT_EQ(slider->second.at("high"), std::to_string(option.range.highest));
    // Left at its default the page passes nothing, and the saver starts from
    // the stored settings, which begin at the same value.
    EXPECT_EQ(slider->second.at("default"), std::to_string(option.range.usual));
  }
}

TEST(XScreenSaverPage, UsesTheNamesOfToday) {
  const std::string page = readPage();
  std::vector<std::string> older;
  for (const NumberOption& option : kNumberOptions) older.push_back(option.oldName ? option.oldName : "");
  for (const FolderOption& option : kFolderOptions) older.push_back(option.oldName ? option.oldName : "");
  for (const std::string& name : older) {
    if (name.empty()) continue;
    EXPECT_EQ(page.find(name + " "), std::string::npos) << name;
  }
  int backgrounds = 0;
  for (const Attributes& choice : elements(page, "option")) {
    const auto set = choice.find("arg-set");
    if (set == choice.end()) continue;
    ++backgrounds;
    const std::string word = set->second.substr(set->second.find(' ') + 1);
    EXPECT_EQ(set->second, std::string(kBackgroundOption) + " " + word);
    EXPECT_NE(std::find(kBackgroundWords.begin(), kBackgroundWords.end(), word), kBackgroundWords.end()) << word;
  }
  EXPECT_EQ(backgrounds, static_cast<int>(kBackgroundWords.size()));
}

}  // namespace
}  // namespace skid
