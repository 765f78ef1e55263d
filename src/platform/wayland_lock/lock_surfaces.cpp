// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/lock_surfaces.h"

#include "platform/seam/messages.h"
#include "platform/wayland_lock/prompt_on_ground.h"

namespace skid::platform {
namespace {

constexpr int kLockAnswerTimeoutMs = 5000;

}  // namespace

bool LockSurfaces::ask() {
  if (lock_.ask()) return true;
  messageBox(UserMessage::NoSessionLock);
  return false;
}

bool LockSurfaces::waitGranted() {
  if (lock_.waitLocked(kLockAnswerTimeoutMs)) return true;
  messageBox(lock_.state() == SessionLock::State::Finished ? UserMessage::LockRefused : UserMessage::LockUnanswered);
  return false;
}

bool LockSurfaces::held() const {
  return lock_.state() == SessionLock::State::Asked || lock_.state() == SessionLock::State::Locked;
}

std::unique_ptr<SaverSurface> LockSurfaces::surfaceOn(const WaylandOutput& output, const char* title, int scale) {
  return std::make_unique<SaverSurface>(client_, &output, SurfaceRole::Lock, title, scale, lock_.object());
}

// The minimal lock's plain ground stands in until the first frame.
std::uint32_t LockSurfaces::firstColour() const { return kMinimalLockGround; }

void LockSurfaces::neverSized() const { messageBox(UserMessage::LockSurfacesNeverSized); }

}  // namespace skid::platform
