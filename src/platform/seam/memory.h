// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The process's freed memory, as the system sees it.
#pragma once

namespace skid::platform {

// Hands the pages of memory the process has freed back to the system. The C
// library keeps freed pages for reuse, including those of the heaps it gave
// threads that have ended, which nothing reuses: the start's helpers leave
// megabytes there.
void returnFreedMemory();

}  // namespace skid::platform
