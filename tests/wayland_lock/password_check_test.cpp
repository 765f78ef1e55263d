// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/password_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace skid::platform {
namespace {

// The check's answer, looked for in short sleeps as the lock's loop looks; a
// check that never answers fails the test instead of hanging it.
std::optional<CheckAnswer> answer(PasswordCheck& check) {
  for (int i = 0; i < 1000; ++i) {
    if (const std::optional<CheckAnswer> result = check.takeResult()) return result;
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
    CheckAnswer answer;
  };
  const Case cases[] = {
      {"tester", "open sesame", CheckAnswer::Accepted},
      {"tester", "open sesame ", CheckAnswer::Refused},
      {"tester", "", CheckAnswer::Refused},
      {"someone", "open sesame", CheckAnswer::Refused},
      {"", "open sesame", CheckAnswer::Refused},
  };
  PasswordCheck check("skidplane-test");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + ":" + c.password);
    SecretBuffer secret;
    ASSERT_TRUE(secret.append(c.password));
    check.start(c.user, secret);
    secret.wipe();  // the child has its own copy
    EXPECT_EQ(answer(check), c.answer);
    EXPECT_FALSE(check.takeResult().has_value());  // once only
  }
}

// The service "skidplane-hangs" runs pam_exec's sleep 60 before pam_matrix: past
// its deadline the check is given up, and the next one, through a service that
// answers, takes no longer than its own time.
TEST(PasswordCheck, ACheckPastItsDeadlineIsGivenUpAndTheNextOneAnswers) {
  const char* services = std::getenv("PAM_WRAPPER_SERVICE_DIR");
  if (services == nullptr || !std::filesystem::exists(std::filesystem::path(services) / "skidplane-hangs"))
    GTEST_SKIP() << "needs pam_wrapper and pam_exec; see the test unit.password_check";
  PasswordCheck hanging("skidplane-hangs");
  hanging.limitTo(std::chrono::milliseconds(500));
  SecretBuffer secret;
  ASSERT_TRUE(secret.append("open sesame"));
  hanging.start("tester", secret);
  EXPECT_TRUE(hanging.running());
  EXPECT_EQ(answer(hanging), CheckAnswer::TookTooLong);
  EXPECT_FALSE(hanging.running());

  PasswordCheck answering("skidplane-test");
  answering.start("tester", secret);
  EXPECT_EQ(answer(answering), CheckAnswer::Accepted);
}

}  // namespace
}  // namespace skid::platform
