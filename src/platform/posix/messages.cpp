#include "platform/messages.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace skid::platform {
namespace {
MessageSink& sink() {
  static MessageSink instance;
  return instance;
}
std::atomic<bool> quitRequested{false};
std::atomic<int> quitCode{0};
}  // namespace

void messageBox(std::string_view text, std::string_view caption) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
  if (sink()) sink()(text, caption);
}

void setMessageSink(MessageSink newSink) { sink() = std::move(newSink); }

void postQuit(int exitCode) {
  bool expected = false;
  if (quitRequested.compare_exchange_strong(expected, true)) quitCode = exitCode;
}

bool quitPosted() { return quitRequested; }
int quitExitCode() { return quitCode; }

void clearQuit() {
  quitRequested = false;
  quitCode = 0;
}

}  // namespace skid::platform
