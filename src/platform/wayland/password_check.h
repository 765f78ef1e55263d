// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The password check behind the lock: PAM with the service "skidplane", on a
// thread of its own, so that the scene keeps moving while PAM takes its time
// (a module's delay after a wrong password is seconds long).
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/wayland/secret_buffer.h"

namespace skid::platform {

inline constexpr const char* kPamService = "skidplane";

// The name of the user running the saver, the one whose password unlocks.
std::string currentUserName();

class PasswordCheck {
 public:
  explicit PasswordCheck(std::string service = kPamService) : service_(std::move(service)) {}
  ~PasswordCheck();
  PasswordCheck(const PasswordCheck&) = delete;
  PasswordCheck& operator=(const PasswordCheck&) = delete;

  // Begins checking the password in secret for user. The buffer is read from the
  // check's thread: leave it untouched until the result is taken.
  void start(const std::string& user, const SecretBuffer& secret);
  bool running() const { return thread_.joinable() && !done_.load(); }
  // The result once the check has ended (true: the password is right), once.
  std::optional<bool> takeResult();

 private:
  void check(std::string user, const SecretBuffer* secret);

  std::string service_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> accepted_{false};
};

}  // namespace skid::platform
