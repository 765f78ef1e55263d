// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/memory.h"

#include <malloc.h>

namespace skid::platform {
namespace {

// glibc's own default: a larger block gets pages of its own, which go back to
// the system when it is freed.
constexpr int kOwnPagesFrom = 128 * 1024;
// Freed memory kept at the end of a heap for reuse: what one frame allocates
// and frees again fits, so frames fault no pages in.
constexpr int kKeptAtTheEnd = 4 * 1024 * 1024;

}  // namespace

void returnFreedMemory() {
#ifdef __GLIBC__
  // glibc raises both limits whenever a large block is freed: after the start's
  // screen picture, a block of 16 MB, up to 32 MB of freed memory could stay
  // resident for the whole run. Fixed here, they stay where they began.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheEnd);
  // The trim also gives back free pages inside each heap, not only at its end.
  malloc_trim(0);
#endif
}

}  // namespace skid::platform
