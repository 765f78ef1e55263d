// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/process_state.h"

#include <gtest/gtest.h>

#include <string>

namespace skid {
namespace {

TEST(QuitRequest, TheFirstRequestsExitCodeWinsUntilCleared) {
  QuitRequest quit;
  EXPECT_FALSE(quit.posted());
  EXPECT_EQ(quit.exitCode(), 0);
  EXPECT_TRUE(quit.post(1));
  EXPECT_FALSE(quit.post(0));
  EXPECT_TRUE(quit.posted());
  EXPECT_EQ(quit.exitCode(), 1);
  quit.clear();
  EXPECT_FALSE(quit.posted());
  EXPECT_TRUE(quit.post(0));
  EXPECT_EQ(quit.exitCode(), 0);
}

TEST(MessageChannel, ASinkTakesTheMessageAndRemovingItHandsItBack) {
  MessageChannel channel;
  EXPECT_FALSE(channel.deliver("text", "caption"));
  std::string seen;
  channel.setSink([&seen](std::string_view text, std::string_view caption) {
    seen = std::string(caption) + ": " + std::string(text);
  });
  EXPECT_TRUE(channel.deliver("No Data Files Found!", "Error"));
  EXPECT_EQ(seen, "Error: No Data Files Found!");
  channel.setSink({});
  EXPECT_FALSE(channel.deliver("text", "caption"));
}

}  // namespace
}  // namespace skid
