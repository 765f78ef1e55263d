// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The idle starter: a small resident process of the user's Wayland session that
// starts the full-screen saver once the session has been idle for a while and
// ends it at the next input, for desktops whose own idle handling runs no other
// program's saver (GNOME, KDE Plasma). It never locks: the desktop's own
// blanking and locking keep their times, and when they act, the saver ends.
#pragma once
#include <cstdint>

namespace skid::platform {

// Runs until the session ends or a stop signal comes; the process's exit code.
int runIdleStarter(std::int64_t idleSeconds);

}  // namespace skid::platform
