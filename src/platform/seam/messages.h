// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Messages to the user and the quit request: what the saver says when something
// fails, and how it asks its message loop to end. The state behind both is the
// process state's; these are the parts only the platform can do.
#pragma once
#include <string_view>

#include "core/user_message.h"

namespace skid::platform {

// Shows the message in a box with an OK button, after the process state's
// message channel has written it to standard error; a sink installed there shows
// it instead. detail fills the message's variable part, where it has one.
void messageBox(UserMessage message, std::string_view detail = {});

// The saver could not make its OpenGL window ("Sorry dude. ..."). Returns false,
// for the caller to return.
inline bool windowCreationFailed(UserMessage message) {
  messageBox(message);
  return false;
}

// Posts the quit request and wakes the message loop where the platform has one
// to wake. The first request wins.
void postQuit(int exitCode);

// The data the saver needs is unusable: the message under its caption. The step
// that found it returns its failure, and the start ends there.
inline void showError(UserMessage message, std::string_view detail = {}) { messageBox(message, detail); }

// The same inside a running message loop (the settings dialog), which the quit
// request then ends.
inline void showErrorAndQuit(UserMessage message, std::string_view detail = {}) {
  showError(message, detail);
  postQuit(0);
}

}  // namespace skid::platform
