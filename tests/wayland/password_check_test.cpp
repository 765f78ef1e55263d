// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/password_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace skid::platform {
namespace {

// The check's answer, waited for in short sleeps; a PAM that never answers fails
// the test instead of hanging it.
std::optional<bool> answer(PasswordCheck& check) {
  for (int i = 0; i < 1000; ++i) {
    if (const std::optional<bool> result = check.takeResult()) return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

// Run by the test unit.password_check, with pam_wrapper preloaded and the test
// service "skidplane-test" (pam_matrix, user "tester", password "open sesame").
TEST(PasswordCheck, OnlyTheRightPasswordOfTheUserPasses) {
  if (std::getenv("PAM_WRAPPER") == nullptr) GTEST_SKIP() << "needs pam_wrapper; see the test unit.password_check";
  struct Case {
    const char* user;
    const char* password;
    bool accepted;
  };
  const Case cases[] = {
      {"tester", "open sesame", true},   {"tester", "open sesame ", false}, {"tester", "", false},
      {"someone", "open sesame", false}, {"", "open sesame", false},
  };
  PasswordCheck check("skidplane-test");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + ":" + c.password);
    SecretBuffer secret;
    ASSERT_TRUE(secret.append(c.password));
    check.start(c.user, secret);
    EXPECT_EQ(answer(check), c.accepted);
    EXPECT_FALSE(check.takeResult().has_value());  // once only
  }
}

}  // namespace
}  // namespace skid::platform
