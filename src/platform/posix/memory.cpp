// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/memory.h"

#include <malloc.h>

namespace skid::platform {

void returnFreedMemory() {
#ifdef __GLIBC__
  // The trim gives back free pages inside each heap, not only at its end: the
  // heaps of the start's helper threads keep megabytes that nothing reuses.
  // glibc's limits for keeping freed memory are left to it: fixed low, they
  // gave back 2 MB more but had the frames fault in fresh pages for the
  // driver's larger buffers every frame.
  malloc_trim(0);
#endif
}

}  // namespace skid::platform
