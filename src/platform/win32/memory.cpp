// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/seam/memory.h"

#include <malloc.h>

namespace skid::platform {

void returnFreedMemory() { _heapmin(); }

}  // namespace skid::platform
