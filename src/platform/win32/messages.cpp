#include "platform/messages.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/message_owner.h"

namespace skid::platform {
namespace {

MessageSink& sink() {
  static MessageSink instance;
  return instance;
}
HWND owner = nullptr;
bool quitRequested = false;
int quitCode = 0;

// The host's window failures are the only errors the user cannot go on from;
// they carry the error icon.
UINT boxStyle(std::string_view caption) {
  return caption == "Error Creating Window" ? MB_OK | MB_ICONERROR : MB_OK;
}

}  // namespace

void setMessageOwner(HWND window) { owner = window; }

void messageBox(std::string_view text, std::string_view caption) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
  if (sink()) {
    sink()(text, caption);
    return;
  }
  const std::string textZ(text);
  const std::string captionZ(caption);
  HWND boxOwner = caption == "Error Creating Window" ? nullptr : owner;
  MessageBoxA(boxOwner, textZ.c_str(), captionZ.c_str(), boxStyle(caption));
}

void setMessageSink(MessageSink newSink) { sink() = std::move(newSink); }

void postQuit(int exitCode) {
  if (quitRequested) return;
  quitRequested = true;
  quitCode = exitCode;
  PostQuitMessage(exitCode);
}

bool quitPosted() { return quitRequested; }
int quitExitCode() { return quitCode; }

void clearQuit() {
  quitRequested = false;
  quitCode = 0;
}

}  // namespace skid::platform
