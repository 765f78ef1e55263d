// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Messages to the user and the quit request: what the saver says when something
// fails, and how it asks its message loop to end. The state behind both is the
// process state's; these are the parts only the platform can do.
#pragma once
#include <string_view>

namespace skid::platform {

// Shows a message box with an OK button, after the process state's message
// channel has written it to standard error; a sink installed there shows it
// instead.
void messageBox(std::string_view text, std::string_view caption);

// The saver could not make its OpenGL window: the text ("Sorry dude. ...") under
// the caption every host uses for it. Returns false, for the caller to return.
inline bool windowCreationFailed(std::string_view text) {
  messageBox(text, "Error Creating Window");
  return false;
}

// Posts the quit request and wakes the message loop where the platform has one
// to wake. The first request wins.
void postQuit(int exitCode);

// The data the saver needs is unusable: the text under the caption "Error!".
// The step that found it returns its failure, and the start ends there.
inline void showError(std::string_view text) { messageBox(text, "Error!"); }

// The same inside a running message loop (the settings dialog), which the quit
// request then ends.
inline void showErrorAndQuit(std::string_view text) {
  showError(text);
  postQuit(0);
}

}  // namespace skid::platform
