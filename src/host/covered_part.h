// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What an output of another shape than its part of the saver's picture shows of
// that part: outputs change under a running saver.
#pragma once
#include "platform/seam/saver_window.h"

namespace skid {

// The largest part of source with the shape of a width x height surface,
// centred: what that surface shows of it, scaled alike both ways. The whole
// source for a surface of no size.
platform::Area coveredPart(const platform::Area& source, int width, int height);

}  // namespace skid
