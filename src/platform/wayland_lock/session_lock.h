// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The session lock: asked of the compositor once, held until a password unlocks
// it. While it is held the compositor shows nothing but our lock surfaces, and
// it keeps the session locked even if this process dies.
#pragma once
#include "platform/wayland/wayland_client.h"

struct ext_session_lock_v1;

namespace skid::platform {

class SessionLock {
 public:
  enum class State {
    Idle,      // not asked for
    Asked,     // asked for, no answer yet
    Locked,    // the session is locked and ours to unlock
    Finished,  // refused (another locker holds it) or taken away
    Unlocked,  // given back by us
  };

  explicit SessionLock(WaylandClient& client) : client_(client) {}
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

  // Asks for the lock; false when the compositor has no session lock.
  bool ask();
  // Waits for the compositor's answer; true once the session is locked.
  bool waitLocked(int timeoutMs);
  State state() const { return state_; }
  ext_session_lock_v1* object() const { return lock_; }
  // Unlocks and waits until the compositor has seen it, so that the process may
  // end right after; false when the connection broke first.
  bool unlock(int timeoutMs);

 private:
  static void locked(void* data, ext_session_lock_v1*);
  static void finished(void* data, ext_session_lock_v1*);

  WaylandClient& client_;
  ext_session_lock_v1* lock_ = nullptr;
  State state_ = State::Idle;
};

}  // namespace skid::platform
