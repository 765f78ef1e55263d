// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the process does before it asks for the session lock: no core dump and no
// debugger of the same user can read the typed password from it, and the signals
// that would end or stop it are ignored (an ended locker leaves the session
// locked with nothing to unlock it).
#pragma once

namespace skid::platform {

void protectLockedProcess();

}  // namespace skid::platform
