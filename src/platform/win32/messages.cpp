// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/messages.h"

#include <windows.h>

#include <string>

#include "core/process_state.h"
#include "platform/win32/input_ended_box.h"
#include "platform/win32/message_owner.h"
#include "platform/win32/message_style.h"

namespace skid::platform {
namespace {

HWND owner = nullptr;
MessageBoxes boxes = MessageBoxes::Ordinary;

}  // namespace

void setMessageOwner(HWND window) { owner = window; }
void setMessageBoxes(MessageBoxes how) { boxes = how; }

void messageBox(UserMessage message, std::string_view detail) {
  const UserMessageText& shown = describe(message);
  const std::string text = messageText(message, detail);
  if (processState().messages.deliver(text, shown.caption) || boxes == MessageBoxes::None) return;
  const std::string caption(shown.caption);
  HWND boxOwner = shown.owner == MessageOwner::SaverWindow ? owner : nullptr;
  const UINT style = MB_OK | iconStyle(shown.icon);
  if (boxes == MessageBoxes::EndedByInput)
    showInputEndedBox(boxOwner, text.c_str(), caption.c_str(), style);
  else
    MessageBoxA(boxOwner, text.c_str(), caption.c_str(), style);
}

void postQuit(int exitCode) {
  if (processState().quit.post(exitCode)) PostQuitMessage(exitCode);
}

}  // namespace skid::platform
