// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// KDE Plasma's current activity, asked of the activity manager while it runs.
#pragma once
#include <string>

namespace skid::platform {

// The activity manager's answer on the session bus (org.kde.ActivityManager),
// never starting it; empty without a session bus, without the service, or
// when it does not answer within half a second.
std::string runningPlasmaActivity();

}  // namespace skid::platform
