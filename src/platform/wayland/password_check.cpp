// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/password_check.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace skid::platform {
namespace {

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
  // PAM cannot be stopped halfway; the buffer it reads must outlive it.
  if (thread_.joinable()) thread_.join();
}

void PasswordCheck::start(const std::string& user, const SecretBuffer& secret) {
  if (thread_.joinable()) thread_.join();
  done_ = false;
  accepted_ = false;
  thread_ = std::thread(&PasswordCheck::check, this, user, &secret);
}

std::optional<bool> PasswordCheck::takeResult() {
  if (!thread_.joinable() || !done_.load()) return std::nullopt;
  thread_.join();
  return accepted_.load();
}

void PasswordCheck::check(std::string user, const SecretBuffer* secret) {
  // Without a name PAM would ask for one; nobody can unlock for nobody.
  if (user.empty()) {
    done_ = true;
    return;
  }
  const pam_conv conversation{converse, const_cast<SecretBuffer*>(secret)};
  pam_handle_t* handle = nullptr;
  int status = pam_start(service_.c_str(), user.c_str(), &conversation, &handle);
  if (status == PAM_SUCCESS) status = pam_authenticate(handle, 0);
  if (handle != nullptr) pam_end(handle, status);
  accepted_ = status == PAM_SUCCESS;
  done_ = true;
}

}  // namespace skid::platform
