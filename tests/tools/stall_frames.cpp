// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded into the saver by a test: once the file named by SKID_STALL_FILE
// exists, every buffer swap stops for good, as a driver stuck in a call would,
// and a file of the same name with ".stalled" added says that one has.
// Signals still reach the saver while it waits here.
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  const char* trigger = std::getenv("SKID_STALL_FILE");
  if (trigger != nullptr && ::access(trigger, F_OK) == 0) {
    const std::string stalled = std::string(trigger) + ".stalled";
    const int told = ::open(stalled.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (told >= 0) ::close(told);
    for (;;) ::pause();
  }
  using Swap = void (*)(Display*, GLXDrawable);
  static const auto real = reinterpret_cast<Swap>(::dlsym(RTLD_NEXT, "glXSwapBuffers"));
  if (real != nullptr) real(display, drawable);
}
