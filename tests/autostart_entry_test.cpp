// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/autostart_entry.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(AutostartEntry, ExecQuotesThePathAsTheRulesAsk) {
  const struct {
    const char* program;
    const char* exec;
  } cases[] = {
      {"/usr/bin/skidplane", "Exec=\"/usr/bin/skidplane\" --start-when-idle\n"},
      {"/home/a b/100%/$x`y\"z\\/skidplane",
       "Exec=\"/home/a b/100%%/\\$x\\`y\\\"z\\\\/skidplane\" --start-when-idle\n"},
  };
  for (const auto& c : cases) {
    const std::string text = autostartEntryText(c.program);
    EXPECT_NE(text.find(c.exec), std::string::npos) << text;
    EXPECT_TRUE(isOurAutostartEntry(text)) << text;
  }
}

TEST(AutostartEntry, OnlyOurKeyInTheEntryGroupMakesItOurs) {
  const struct {
    const char* text;
    bool ours;
  } cases[] = {
      {"[Desktop Entry]\nExec=x\nX-Skidplane-Idle-Starter=true\n", true},
      {"[Desktop Entry]\r\nX-Skidplane-Idle-Starter = true \r\n", true},
      {"[Desktop Entry]\nExec=skidplane --start-when-idle\n", false},
      {"[Desktop Entry]\nX-Skidplane-Idle-Starter=false\n", false},
      {"[Desktop Action x]\nX-Skidplane-Idle-Starter=true\n", false},
      {"# X-Skidplane-Idle-Starter=true\n[Desktop Entry]\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isOurAutostartEntry(c.text), c.ours) << c.text;
}

}  // namespace
}  // namespace skid
