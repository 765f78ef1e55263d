// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/memory.h"

#include <malloc.h>

namespace skid::platform {

// glibc's trim also releases free pages inside each of its heaps, not only at
// their ends; another C library keeps its own ways.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace skid::platform
