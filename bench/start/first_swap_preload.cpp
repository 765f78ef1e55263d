// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded by the start benchmark into every program it times, so that each is
// seen at the same point, the return of its first glXSwapBuffers: glxgears
// cannot be changed to report it, and the saver and the bare window are seen
// the same way for a fair comparison. The C++ library is kept out (no guarded
// statics, nothing thrown), so a C program pays for this library alone.
#include <GL/glx.h>
#include <dlfcn.h>

#include <atomic>

#include "platform/x11/first_swap_signal.h"

namespace {

using Swap = void (*)(Display*, GLXDrawable);

std::atomic<Swap> realSwap{nullptr};
std::atomic_flag signalled = ATOMIC_FLAG_INIT;

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  Swap real = realSwap.load(std::memory_order_acquire);
  if (real == nullptr) {
    real = reinterpret_cast<Swap>(::dlsym(RTLD_NEXT, "glXSwapBuffers"));
    realSwap.store(real, std::memory_order_release);
  }
  if (real == nullptr) return;
  real(display, drawable);
  if (!signalled.test_and_set()) skid::platform::signalFirstSwap();
}
