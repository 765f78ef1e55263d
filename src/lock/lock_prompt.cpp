// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/lock_prompt.h"

#include <algorithm>

namespace skid {

std::string promptStatusText(PromptStatus status, std::size_t dots) {
  switch (status) {
    case PromptStatus::Verifying: return "Verifying…";
    case PromptStatus::Refused: return "Wrong password. Try again.";
    case PromptStatus::TookTooLong: return "The check took too long. Try again.";
    case PromptStatus::Typing: break;
  }
  return dots == 0 ? "Type your password, then Enter." : "Enter unlocks. Escape clears.";
}

void LockPrompt::typed(std::size_t dots, double now) {
  // What is typed while the password is checked is kept for the next try; the
  // check's own line stays.
  if (view_.status == PromptStatus::Verifying) {
    view_.dots = dots;
    lastKey_ = now;
    return;
  }
  // A failure stays in view until the first key after it changes the text.
  if (failedLastTry() && dots == view_.dots && shown_) {
    lastKey_ = now;
    return;
  }
  view_.status = PromptStatus::Typing;
  view_.dots = dots;
  shown_ = true;
  lastKey_ = now;
}

void LockPrompt::verifying(double now) {
  view_.status = PromptStatus::Verifying;
  view_.dots = 0;
  shown_ = true;
  lastKey_ = now;
}

void LockPrompt::failed(PromptStatus status, std::size_t dots, double now) {
  view_.status = status;
  view_.dots = dots;
  shown_ = true;
  lastKey_ = now;
}

void LockPrompt::hide() {
  shown_ = false;
  view_.dots = 0;
  view_.status = PromptStatus::Typing;
}

float LockPrompt::opacity(double now) const {
  if (!shown_) return 0.0f;
  if (view_.status == PromptStatus::Verifying) return 1.0f;
  const double idle = now - lastKey_ - kShownSeconds;
  if (idle <= 0.0) return 1.0f;
  return static_cast<float>(std::clamp(1.0 - idle / kFadeSeconds, 0.0, 1.0));
}

}  // namespace skid
