// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The password check behind the lock: PAM with the service "skidplane", in a
// child process of its own, as the standard lockers do it, so that the scene
// keeps moving while PAM takes its time (a module's delay after a wrong
// password is seconds long) and so that a check that hangs (a network that
// never answers) can be ended: past its deadline the child is killed and the
// user may try again at once.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland_lock/secret_buffer.h"

namespace skid::platform {

inline constexpr const char* kPamService = "skidplane";

// The name of the user running the saver, the one whose password unlocks.
std::string currentUserName();

enum class CheckAnswer {
  Accepted,
  Refused,      // a wrong password, or a check that failed on its way
  TookTooLong,  // given up at the deadline
};

class PasswordCheck {
 public:
  explicit PasswordCheck(std::string service = kPamService) : service_(std::move(service)) {}
  // A check still running is killed.
  ~PasswordCheck();
  PasswordCheck(const PasswordCheck&) = delete;
  PasswordCheck& operator=(const PasswordCheck&) = delete;

  // How long a check may run before it is given up; the settings' value.
  void limitTo(std::chrono::milliseconds deadline) { deadline_ = deadline; }
  // Begins checking the password in secret for user. The child gets a copy of
  // its own through a pipe, never through its command line or environment: the
  // buffer is free again on return. A check that cannot start is refused.
  void start(const std::string& user, const SecretBuffer& secret);
  bool running() const { return child_ > 0 || failedToStart_; }
  // The answer once the check has ended or its deadline passed, once; never
  // waits.
  std::optional<CheckAnswer> takeResult();

 private:
  void endChild();
  void reapEnded();

  std::string service_;
  std::chrono::milliseconds deadline_{30000};
  pid_t child_ = -1;
  int answer_ = -1;  // the reading end of the child's answer
  std::chrono::steady_clock::time_point startedAt_;
  bool failedToStart_ = false;
  // Killed children not yet collected: one stuck in the kernel (a network file
  // system) ends when it can, and is collected at a later look.
  std::vector<pid_t> unreaped_;
};

}  // namespace skid::platform
