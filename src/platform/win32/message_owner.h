// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Who the saver's message boxes belong to and how they may end: the OpenGL
// window owns them while it exists, none does in the settings dialog.
#pragma once
#include <windows.h>

namespace skid::platform {

void setMessageOwner(HWND window);

enum class MessageBoxes {
  // Boxes as every program shows them: the settings dialog's.
  Ordinary,
  // Over the full-screen saver: what would end the saver ends the box too, and
  // it goes by itself after a while.
  EndedByInput,
  // In the preview of the display settings: the message goes to standard error
  // only, and the preview stays empty.
  None,
};
void setMessageBoxes(MessageBoxes boxes);

}  // namespace skid::platform
