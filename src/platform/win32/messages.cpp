// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/messages.h"

#include <windows.h>

#include <string>

#include "core/process_state.h"
#include "platform/win32/message_owner.h"

namespace skid::platform {
namespace {

HWND owner = nullptr;

// The host's window failures are the only errors the user cannot go on from;
// they carry the error icon.
UINT boxStyle(std::string_view caption) {
  return caption == "Error Creating Window" ? MB_OK | MB_ICONERROR : MB_OK;
}

}  // namespace

void setMessageOwner(HWND window) { owner = window; }

void messageBox(std::string_view text, std::string_view caption) {
  if (processState().messages.deliver(text, caption)) return;
  const std::string textZ(text);
  const std::string captionZ(caption);
  HWND boxOwner = caption == "Error Creating Window" ? nullptr : owner;
  MessageBoxA(boxOwner, textZ.c_str(), captionZ.c_str(), boxStyle(caption));
}

void postQuit(int exitCode) {
  if (processState().quit.post(exitCode)) PostQuitMessage(exitCode);
}

}  // namespace skid::platform
