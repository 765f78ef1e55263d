// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's run on each display system, from a parsed command line to the
// process's exit code.
#pragma once
#include "apps/skidplane/saver_options.h"

namespace skid {

int runOnX11(const SaverOptions& options);
int runOnWayland(const SaverOptions& options);

}  // namespace skid
