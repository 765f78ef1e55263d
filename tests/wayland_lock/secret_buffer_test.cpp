// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/secret_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

// The password check's child reads its copy from a pipe: the whole text up to
// the pipe's end, or nothing when more came than a password may have.
TEST(SecretBuffer, ReadsAPipeToItsEndOrNothing) {
  struct Case {
    std::string sent;
    bool read;
  };
  const Case cases[] = {{"", true},
                        {"open sesame", true},
                        {std::string(SecretBuffer::kLongest, 'x'), true},
                        {std::string(SecretBuffer::kLongest + 1, 'x'), false}};
  for (const Case& c : cases) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], c.sent.data(), c.sent.size()), static_cast<ssize_t>(c.sent.size()));
    close(ends[1]);
    SecretBuffer secret(SecretBuffer::SwapWarning::Silent);
    ASSERT_TRUE(secret.append("left over"));
    EXPECT_EQ(secret.readFrom(ends[0]), c.read) << c.sent.size();
    EXPECT_EQ(std::string(secret.text()), c.read ? c.sent : "") << c.sent.size();
    close(ends[0]);
  }
}

}  // namespace
}  // namespace skid::platform
