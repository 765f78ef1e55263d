// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/option_walk.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(OptionWalk, AValueIsTheAttachedOneElseTheNextArgument) {
  const std::vector<std::string> arguments = {"--out", "frames", "--size"};
  OptionWalk walk(arguments);
  std::string error;
  std::optional<std::string> attached = "attached";
  EXPECT_EQ(walk.value("--out", attached, error), "attached");
  EXPECT_FALSE(attached) << "an attached value is used once";
  EXPECT_EQ(walk.take(), "--out") << "nor does it move the walk";

  EXPECT_EQ(walk.value("--out", attached, error), "frames");
  ASSERT_NE(walk.upcoming(), nullptr);
  EXPECT_EQ(*walk.upcoming(), "--size");
  EXPECT_EQ(walk.take(), "--size");
  EXPECT_EQ(error, "");
}

// "--out=" gives an empty value: the program, not the walk, decides what it means.
TEST(OptionWalk, AnEmptyAttachedValueIsAValue) {
  const std::vector<std::string> arguments = {"next"};
  OptionWalk walk(arguments);
  std::string error;
  std::optional<std::string> attached = "";
  EXPECT_EQ(walk.value("--out", attached, error), "");
  EXPECT_EQ(walk.upcoming(), &arguments.front());
}

TEST(OptionWalk, AValueMissingAtTheEndSaysWhose) {
  const std::vector<std::string> arguments = {"--seed"};
  OptionWalk walk(arguments);
  walk.take();
  std::string error;
  std::optional<std::string> attached;
  EXPECT_EQ(walk.value("--seed", attached, error), std::nullopt);
  EXPECT_EQ(error, "--seed needs a value");
  EXPECT_TRUE(walk.finished());
  EXPECT_EQ(walk.upcoming(), nullptr);
}

TEST(OptionWalk, OnlyDoubleDashOptionsHaveAttachedValues) {
  using Split = std::pair<std::string, std::optional<std::string>>;
  EXPECT_EQ(splitAttachedValue("--cars=5"), Split("--cars", "5"));
  EXPECT_EQ(splitAttachedValue("--data=/a=b"), Split("--data", "/a=b")) << "the first = splits";
  EXPECT_EQ(splitAttachedValue("--cars="), Split("--cars", ""));
  EXPECT_EQ(splitAttachedValue("--cars"), Split("--cars", std::nullopt));
  EXPECT_EQ(splitAttachedValue("-cars=5"), Split("-cars=5", std::nullopt));
  EXPECT_EQ(splitAttachedValue("a=b"), Split("a=b", std::nullopt));
}

}  // namespace
}  // namespace skid
