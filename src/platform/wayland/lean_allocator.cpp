// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/lean_allocator.h"

#include <malloc.h>

namespace skid::platform {

void shareHeapsBetweenThreads() {
  // One heap for all threads: the drawing threads rarely allocate, so they
  // lose little by sharing, and each heap spared is 64 MB of address space.
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace skid::platform
