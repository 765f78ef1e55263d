// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/help_entries.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(HelpEntries, AnOptionKeepsTheLinesOfItsDescriptionAndTheHelpComesBackWhole) {
  const std::string help =
      "Usage: x [options]\n"
      "  --one        the first, whose words\n"
      "               go on here\n"
      "  --two        the second\n"
      "  --a 1..2  --b DIR\n";
  const std::vector<std::string> entries = helpEntries(help);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[1], "  --one        the first, whose words\n               go on here");
  EXPECT_EQ(entries[3], "  --a 1..2  --b DIR");
  std::string joined;
  for (const std::string& entry : entries) joined += entry + "\n";
  EXPECT_EQ(joined, help);
}

}  // namespace
}  // namespace skid
