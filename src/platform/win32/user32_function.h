// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// USER32's newer functions are looked up by name, so the saver still starts on
// a Windows that lacks them.
#pragma once
#include <windows.h>

namespace skid::platform {

// A function of USER32 by name, in the type it really has; null when missing.
template <typename Function>
Function user32Function(HMODULE user32, const char* name) {
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

}  // namespace skid::platform
