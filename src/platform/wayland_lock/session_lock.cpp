// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/session_lock.h"

#include "ext-session-lock-v1-client-protocol.h"

namespace skid::platform {

SessionLock::~SessionLock() {
  // Locked, the object may only go with the unlock: without one the session
  // stays locked, which is what a locker that dies must leave.
  if (lock_ != nullptr && state_ != State::Locked) ext_session_lock_v1_destroy(lock_);
}

bool SessionLock::ask() {
  if (client_.sessionLock() == nullptr || lock_ != nullptr) return false;
  static const ext_session_lock_v1_listener listener = {locked, finished};
  lock_ = ext_session_lock_manager_v1_lock(client_.sessionLock());
  ext_session_lock_v1_add_listener(lock_, &listener, this);
  state_ = State::Asked;
  return true;
}

bool SessionLock::waitLocked(int timeoutMs) {
  client_.dispatchUntil([this] { return state_ != State::Asked; }, timeoutMs);
  return state_ == State::Locked;
}

bool SessionLock::unlock(int timeoutMs) {
  if (state_ != State::Locked) return false;
  ext_session_lock_v1_unlock_and_destroy(lock_);
  lock_ = nullptr;
  state_ = State::Unlocked;
  return client_.roundtrip(timeoutMs);
}

void SessionLock::locked(void* data, ext_session_lock_v1*) {
  auto* self = static_cast<SessionLock*>(data);
  if (self->state_ == State::Asked) self->state_ = State::Locked;
}

void SessionLock::finished(void* data, ext_session_lock_v1*) {
  auto* self = static_cast<SessionLock*>(data);
  // Taken away after it was granted (compositor policy): the session is no longer
  // ours to show, and it was never ours to unlock.
  if (self->state_ == State::Locked) {
    ext_session_lock_v1_unlock_and_destroy(self->lock_);
    self->lock_ = nullptr;
  }
  self->state_ = State::Finished;
}

}  // namespace skid::platform
