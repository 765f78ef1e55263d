// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The picture beside each message: the error icon for a window that could not be
// made, none for the rest of the saver's boxes.
#include "check.h"
#include "checks.h"
#include "platform/win32/message_style.h"

namespace skid::win32check {

void runMessageChecks() {
  expectEqual(platform::iconStyle(describe(UserMessage::CantActivateRc).icon), UINT{MB_ICONERROR},
              "a failed window shows the error icon");
  expectEqual(platform::iconStyle(describe(UserMessage::NoDataFilesFound).icon), UINT{0},
              "a fatal data error shows no icon");
}

}  // namespace skid::win32check
