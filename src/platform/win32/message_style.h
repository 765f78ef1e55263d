// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The Win32 picture for each kind of message icon.
#pragma once
#include <windows.h>

#include "core/user_message.h"

namespace skid::platform {

constexpr UINT iconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return MB_ICONERROR;
    case MessageIcon::NoIcon: break;
  }
  return 0;
}

}  // namespace skid::platform
