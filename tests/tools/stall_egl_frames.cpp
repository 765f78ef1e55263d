// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded into the Wayland saver by a test: once the file named by
// SKID_STALL_FILE holds the process's id, its buffer swap stops for good, as a
// driver stuck in a call would; the process neither ends nor reads another
// event. Every other process, the one that replaces it among them, swaps on.
#include <EGL/egl.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool meantToStall() {
  const char* trigger = std::getenv("SKID_STALL_FILE");
  if (trigger == nullptr) return false;
  std::FILE* file = std::fopen(trigger, "r");
  if (file == nullptr) return false;
  long pid = 0;
  const bool named = std::fscanf(file, "%ld", &pid) == 1 && pid == static_cast<long>(::getpid());
  std::fclose(file);
  return named;
}

}  // namespace

extern "C" EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
  if (meantToStall())
    for (;;) ::pause();
  using Swap = EGLBoolean (*)(EGLDisplay, EGLSurface);
  static const auto real = reinterpret_cast<Swap>(::dlsym(RTLD_NEXT, "eglSwapBuffers"));
  return real != nullptr ? real(display, surface) : EGL_FALSE;
}
