// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded into the saver by a test: once the file named by SKID_STALL_FILE
// exists, every buffer swap stops for good, as a driver stuck in a call would.
// Signals still reach the saver while it waits here.
#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  const char* trigger = std::getenv("SKID_STALL_FILE");
  if (trigger != nullptr && ::access(trigger, F_OK) == 0)
    for (;;) ::pause();
  using Swap = void (*)(Display*, GLXDrawable);
  static const auto real = reinterpret_cast<Swap>(::dlsym(RTLD_NEXT, "glXSwapBuffers"));
  if (real != nullptr) real(display, drawable);
}
