// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/secret_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace skid::platform {
namespace {

TEST(SecretBuffer, TypingAndTakingBackWholeCharacters) {
  SecretBuffer secret;
  ASSERT_TRUE(secret.usable());
  EXPECT_TRUE(secret.append("p"));
  EXPECT_TRUE(secret.append("ä"));  // two bytes
  EXPECT_TRUE(secret.append("€"));  // three
  EXPECT_TRUE(secret.append("😀"));  // four
  EXPECT_EQ(secret.characters(), 4u);
  EXPECT_EQ(std::string(secret.text()), "pä€😀");

  secret.removeLast();
  EXPECT_EQ(std::string(secret.text()), "pä€");
  secret.removeLast();
  secret.removeLast();
  EXPECT_EQ(std::string(secret.text()), "p");
  secret.removeLast();
  secret.removeLast();  // nothing left to take
  EXPECT_TRUE(secret.empty());
  EXPECT_EQ(secret.characters(), 0u);
}

TEST(SecretBuffer, WipeLeavesNoByteAndTheLengthIsCapped) {
  SecretBuffer secret;
  ASSERT_TRUE(secret.append("hunter2"));
  const char* bytes = secret.text();
  secret.wipe();
  EXPECT_TRUE(secret.empty());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], '\0') << i;

  const std::string longest(SecretBuffer::kLongest - 1, 'x');
  EXPECT_TRUE(secret.append(longest));
  // A character that does not fit whole is dropped, not cut.
  EXPECT_FALSE(secret.append("€"));
  EXPECT_TRUE(secret.append("y"));
  EXPECT_FALSE(secret.append("z"));
  EXPECT_EQ(secret.size(), SecretBuffer::kLongest);
  EXPECT_EQ(secret.text()[SecretBuffer::kLongest], '\0');
}

}  // namespace
}  // namespace skid::platform
