// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The window that owns the saver's message boxes: the OpenGL window while it
// exists, none in the settings dialog.
#pragma once
#include <windows.h>

namespace skid::platform {

void setMessageOwner(HWND window);

}  // namespace skid::platform
