// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/hidden_screen.h"

#include "host/saver_host.h"
#include "lock/lock_privacy.h"
#include "render/background_loader.h"

namespace skid::platform {

void hideGrabbedScreen(SaverHost& host) {
  if (!lockHidesGround(host.settings())) return;
  GroundFacts facts = groundFactsOf(host.settings());
  facts.lockHidesScreen = true;
  host.changeGround(facts);
}

}  // namespace skid::platform
