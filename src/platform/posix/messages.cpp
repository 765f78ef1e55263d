// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/messages.h"

#include "core/process_state.h"
#include "platform/seam/translation.h"

namespace skid::platform {

// Without a sink (the headless renderer, the tools) standard error is the only
// place a message can go; the desktop hosts install a sink that opens a window.
void messageBox(UserMessage message, std::string_view detail) {
  const UserMessageText& words = describe(message);
  processState().messages.deliver(withDetail(translate(words.text), detail), translate(words.caption));
}

// The posix loops poll the request between events; there is nothing to wake.
void postQuit(int exitCode) { processState().quit.post(exitCode); }

}  // namespace skid::platform
