// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The session lock's surfaces, given to the saver's window: while the session
// is locked the scene shows on them alone.
#pragma once
#include "platform/wayland/surface_grant.h"
#include "platform/wayland_lock/session_lock.h"

namespace skid::platform {

class LockSurfaces final : public SurfaceGrant {
 public:
  LockSurfaces(WaylandClient& client, SessionLock& lock) : client_(client), lock_(lock) {}

  bool ask() override;
  bool waitGranted() override;
  bool held() const override;
  bool granted() const override { return lock_.state() == SessionLock::State::Locked; }
  std::unique_ptr<SaverSurface> surfaceOn(const WaylandOutput& output, const char* title, int scale) override;
  std::uint32_t firstColour() const override;
  void neverSized() const override;

 private:
  WaylandClient& client_;
  SessionLock& lock_;
};

}  // namespace skid::platform
