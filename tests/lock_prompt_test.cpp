// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/lock_prompt.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(LockPrompt, ShowsOnAKeyAndFadesWhenLeftAlone) {
  LockPrompt prompt("ada");
  EXPECT_EQ(prompt.opacity(0.0), 0.0f);
  EXPECT_FALSE(prompt.faded(100.0));  // never shown, nothing to fade

  prompt.typed(0, 10.0);  // a key that types nothing still shows it
  EXPECT_EQ(prompt.opacity(10.0), 1.0f);
  prompt.typed(3, 12.0);
  EXPECT_EQ(prompt.view().dots, 3u);
  EXPECT_EQ(prompt.opacity(12.0 + LockPrompt::kShownSeconds), 1.0f);
  EXPECT_NEAR(prompt.opacity(12.0 + LockPrompt::kShownSeconds + LockPrompt::kFadeSeconds / 2), 0.5f, 1e-4);
  EXPECT_FALSE(prompt.faded(12.0 + LockPrompt::kShownSeconds));
  EXPECT_TRUE(prompt.faded(12.0 + LockPrompt::kShownSeconds + LockPrompt::kFadeSeconds));

  prompt.hide();
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 0, PromptStatus::Typing}));
  EXPECT_EQ(prompt.opacity(50.0), 0.0f);
}

TEST(LockPrompt, VerifyingHoldsAndAFailureStaysUntilTheTextChanges) {
  LockPrompt prompt("ada");
  prompt.typed(5, 1.0);
  prompt.verifying(2.0);
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 0, PromptStatus::Verifying}));
  prompt.typed(2, 3.0);  // keys during the check are kept for the next try
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 2, PromptStatus::Verifying}));
  EXPECT_EQ(prompt.opacity(1000.0), 1.0f);  // PAM may take long; the prompt stays

  prompt.failed(PromptStatus::TookTooLong, 2, 3.5);
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 2, PromptStatus::TookTooLong}));
  prompt.typed(2, 3.7);  // a key that changes nothing: the message stays
  EXPECT_EQ(prompt.view().status, PromptStatus::TookTooLong);

  prompt.verifying(3.8);
  prompt.failed(PromptStatus::Refused, 0, 4.0);
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 0, PromptStatus::Refused}));
  prompt.typed(0, 5.0);  // Escape on an empty text: the message stays
  EXPECT_EQ(prompt.view().status, PromptStatus::Refused);
  EXPECT_EQ(prompt.opacity(5.0 + LockPrompt::kShownSeconds), 1.0f);
  prompt.typed(1, 6.0);
  EXPECT_EQ(prompt.view(), (PromptView{"ada", 1, PromptStatus::Typing}));
}

TEST(LockPrompt, StatusLines) {
  EXPECT_EQ(promptStatusText(PromptStatus::Verifying, 4), "Verifying…");
  EXPECT_EQ(promptStatusText(PromptStatus::Refused, 0), "Wrong password. Try again.");
  EXPECT_EQ(promptStatusText(PromptStatus::TookTooLong, 3), "The check took too long. Try again.");
  EXPECT_NE(promptStatusText(PromptStatus::Typing, 0), promptStatusText(PromptStatus::Typing, 2));
}

}  // namespace
}  // namespace skid
