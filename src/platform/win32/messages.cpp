// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/messages.h"

#include <windows.h>

#include <string>

#include "core/process_state.h"
#include "platform/win32/message_owner.h"
#include "platform/win32/message_style.h"

namespace skid::platform {
namespace {

HWND owner = nullptr;

}  // namespace

void setMessageOwner(HWND window) { owner = window; }

void messageBox(UserMessage message, std::string_view detail) {
  const UserMessageText& shown = describe(message);
  const std::string text = messageText(message, detail);
  if (processState().messages.deliver(text, shown.caption)) return;
  const std::string caption(shown.caption);
  HWND boxOwner = shown.owner == MessageOwner::SaverWindow ? owner : nullptr;
  MessageBoxA(boxOwner, text.c_str(), caption.c_str(), MB_OK | iconStyle(shown.icon));
}

void postQuit(int exitCode) {
  if (processState().quit.post(exitCode)) PostQuitMessage(exitCode);
}

}  // namespace skid::platform
