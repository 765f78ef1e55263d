// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Puts the saver into the list of display modes in the current user's
// XScreenSaver settings (~/.xscreensaver), or takes it out again. Each says what
// it did on standard output, or why it left the file alone on standard error.
#pragma once

namespace skid {

// Exit codes: 0 when the list is as asked (changed or already so), 1 when the
// file was left alone.
int addToXScreenSaver();
int removeFromXScreenSaver();

}  // namespace skid
