// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the lock's password prompt shows and when: hidden until a key, then the
// user's name, a dot per typed character, "Verifying…" while the password is
// checked and a message after a wrong one or a check that took too long; it
// fades when nothing is typed for a while. Times are the saver's clock in
// seconds.
#pragma once
#include <cstddef>
#include <string>

namespace skid {

enum class PromptStatus {
  Typing,
  Verifying,
  Refused,      // the last password was wrong
  TookTooLong,  // the last check was given up at its deadline
};

struct PromptView {
  std::string user;
  std::size_t dots = 0;
  PromptStatus status = PromptStatus::Typing;
  bool operator==(const PromptView&) const = default;
};

// The lines the prompt writes under the user's name.
std::string promptStatusText(PromptStatus status, std::size_t dots);

class LockPrompt {
 public:
  // Seconds without a key before the prompt fades, and how long the fade takes.
  static constexpr double kShownSeconds = 6.0;
  static constexpr double kFadeSeconds = 1.0;

  explicit LockPrompt(std::string user) { view_.user = std::move(user); }

  // A key that changed the typed text, or any other key: the prompt shows.
  void typed(std::size_t dots, double now);
  // The typed text went to the check, which has a copy of its own: the text
  // typed from now on starts empty.
  void verifying(double now);
  // The check ended without an unlock (status Refused or TookTooLong); dots:
  // what was typed while it ran, kept for the next try.
  void failed(PromptStatus status, std::size_t dots, double now);

  // 1 while shown, 0 once faded; in between during the fade. Never fades while
  // the password is being checked.
  float opacity(double now) const;
  // True once the prompt has faded: whatever was typed should go with it.
  bool faded(double now) const { return shown_ && opacity(now) <= 0.0f; }
  // Back to hidden with nothing typed.
  void hide();
  const PromptView& view() const { return view_; }

 private:
  bool failedLastTry() const {
    return view_.status == PromptStatus::Refused || view_.status == PromptStatus::TookTooLong;
  }

  PromptView view_;
  bool shown_ = false;
  double lastKey_ = 0.0;
};

}  // namespace skid
