// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The input that ends the full-screen saver, and a message box over it, besides
// a move of the mouse past its slack.
#pragma once
#include <windows.h>

namespace skid::platform {

constexpr bool isEndingInput(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_MOUSEWHEEL: return true;
    default: return false;
  }
}

}  // namespace skid::platform
