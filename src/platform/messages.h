// Messages to the user and the quit request: what the saver says when something
// fails, and how it asks its message loop to end.
#pragma once
#include <functional>
#include <string_view>

namespace skid::platform {

// Shows a message box with an OK button. Every message also goes to standard
// error, so headless runs and tests see it even where no desktop exists.
void messageBox(std::string_view text, std::string_view caption);

// The saver could not make its OpenGL window: the text ("Sorry dude. ...") under
// the caption every host uses for it. Returns false, for the caller to return.
inline bool windowCreationFailed(std::string_view text) {
  messageBox(text, "Error Creating Window");
  return false;
}

// A desktop host installs a sink that shows a real dialog; tests install one that
// records the messages. Pass an empty function to remove it.
using MessageSink = std::function<void(std::string_view text, std::string_view caption)>;
void setMessageSink(MessageSink sink);

// Asks the message loop to end, as the quit message does; the exit code is what
// the loop returns. The first request wins.
void postQuit(int exitCode);
bool quitPosted();
int quitExitCode();
// Forgets a pending quit request; only for tests and for hosts that run several
// savers in one process.
void clearQuit();

// The data the saver needs is unusable: the text under the caption "Error!",
// then a quit request, since the saver cannot run on without it.
inline void showErrorAndQuit(std::string_view text) {
  messageBox(text, "Error!");
  postQuit(0);
}

}  // namespace skid::platform
