// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A locker lives on whatever address space it is given: every thread of the
// driver would otherwise reserve a heap of its own, and under a memory limit the
// locker would run out of room that it never used.
#pragma once

namespace skid::platform {

void shareHeapsBetweenThreads();

}  // namespace skid::platform
