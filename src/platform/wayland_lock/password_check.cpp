// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/password_check.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <security/pam_appl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace skid::platform {
namespace {

constexpr char kAccepted = 'Y';
constexpr char kRefused = 'N';

// PAM's questions: the hidden one gets the password, every other question an
// empty answer, and its messages are not shown (the prompt has its own).
int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
  if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
  auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
  if (answers == nullptr) return PAM_BUF_ERR;
  const auto* secret = static_cast<const SecretBuffer*>(data);
  for (int i = 0; i < count; ++i) {
    if (messages[i]->msg_style != PAM_PROMPT_ECHO_OFF) continue;
    // PAM frees the answer after wiping it.
    answers[i].resp = strdup(secret->text());
    if (answers[i].resp == nullptr) {
      for (int j = 0; j < i; ++j) {
        if (answers[j].resp == nullptr) continue;
        explicit_bzero(answers[j].resp, std::strlen(answers[j].resp));
        std::free(answers[j].resp);
      }
      std::free(answers);
      return PAM_BUF_ERR;
    }
  }
  *responses = answers;
  return PAM_SUCCESS;
}

bool authenticate(const std::string& service, const std::string& user, const SecretBuffer& secret) {
  // Without a name PAM would ask for one; nobody can unlock for nobody.
  if (user.empty()) return false;
  const pam_conv conversation{converse, const_cast<SecretBuffer*>(&secret)};
  pam_handle_t* handle = nullptr;
  int status = pam_start(service.c_str(), user.c_str(), &conversation, &handle);
  if (status == PAM_SUCCESS) status = pam_authenticate(handle, 0);
  if (handle != nullptr) pam_end(handle, status);
  return status == PAM_SUCCESS;
}

// Every descriptor but the standard ones and those two is closed: the child
// holds no Wayland connection, no report pipe of the guard and no device.
void closeAllBut(int first, int second) {
  const auto [low, high] = std::minmax(first, second);
  if (low > 3) ::close_range(3, static_cast<unsigned>(low - 1), 0);
  if (high > low + 1) ::close_range(static_cast<unsigned>(low + 1), static_cast<unsigned>(high - 1), 0);
  ::close_range(static_cast<unsigned>(high + 1), ~0U, 0);
}

// The child: undumpable as the locker is, gone with it, in a process group of
// its own so that what PAM starts in it is killed with it (pam_exec's programs
// make a session of their own and outlive it).
[[noreturn]] void runChild(const std::string& service, const std::string& user, int secretFd, int answerFd) {
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
  ::setpgid(0, 0);
  closeAllBut(secretFd, answerFd);
  SecretBuffer secret(SecretBuffer::SwapWarning::Silent);
  const bool read = secret.readFrom(secretFd);
  ::close(secretFd);
  const char answer = read && authenticate(service, user, secret) ? kAccepted : kRefused;
  secret.wipe();
  while (::write(answerFd, &answer, 1) < 0 && errno == EINTR) {
  }
  ::_exit(0);
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

std::string currentUserName() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return found->pw_name;
}

PasswordCheck::~PasswordCheck() {
  endChild();
  reapEnded();
}

void PasswordCheck::start(const std::string& user, const SecretBuffer& secret) {
  endChild();
  failedToStart_ = false;
  int secretPipe[2];
  int answerPipe[2];
  if (::pipe2(secretPipe, O_CLOEXEC) != 0) {
    failedToStart_ = true;
    return;
  }
  if (::pipe2(answerPipe, O_CLOEXEC) != 0) {
    ::close(secretPipe[0]);
    ::close(secretPipe[1]);
    failedToStart_ = true;
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) runChild(service_, user, secretPipe[0], answerPipe[1]);
  ::close(secretPipe[0]);
  ::close(answerPipe[1]);
  if (pid < 0) {
    ::close(secretPipe[1]);
    ::close(answerPipe[0]);
    failedToStart_ = true;
    return;
  }
  // Both sides set the group, so that it is the child's before either goes on.
  ::setpgid(pid, pid);
  child_ = pid;
  answer_ = answerPipe[0];
  startedAt_ = std::chrono::steady_clock::now();
  // A password fits a pipe's buffer many times over: the write never waits for
  // the child. One that fails leaves the child an empty password, refused.
  writeAll(secretPipe[1], secret.text(), secret.size());
  ::close(secretPipe[1]);
}

std::optional<CheckAnswer> PasswordCheck::takeResult() {
  reapEnded();
  if (failedToStart_) {
    failedToStart_ = false;
    return CheckAnswer::Refused;
  }
  if (child_ <= 0) return std::nullopt;
  pollfd watch{answer_, POLLIN, 0};
  if (::poll(&watch, 1, 0) <= 0) {
    if (std::chrono::steady_clock::now() - startedAt_ < deadline_) return std::nullopt;
    endChild();
    return CheckAnswer::TookTooLong;
  }
  char answer = kRefused;
  const bool said = ::read(answer_, &answer, 1) == 1;
  endChild();
  return said && answer == kAccepted ? CheckAnswer::Accepted : CheckAnswer::Refused;
}

// The child and whatever PAM started in its group go, answered or not.
void PasswordCheck::endChild() {
  if (child_ <= 0) return;
  ::kill(-child_, SIGKILL);
  ::close(answer_);
  answer_ = -1;
  unreaped_.push_back(child_);
  child_ = -1;
  reapEnded();
}

void PasswordCheck::reapEnded() {
  std::erase_if(unreaped_, [](pid_t pid) {
    const pid_t ended = ::waitpid(pid, nullptr, WNOHANG);
    return ended == pid || (ended < 0 && errno != EINTR);
  });
}

}  // namespace skid::platform
