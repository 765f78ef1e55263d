// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The bare window the saver's start is measured against: a program of ours that
// opens the display, makes a double-buffered GLX window with a depth buffer
// over the whole screen (as the saver's own), clears it and swaps once; the
// benchmark's preloaded library sees that swap.
#pragma once

namespace skid::bench {

// Runs the bare window until killed; 1 when the display or GLX fails.
int runBareWindow();

}  // namespace skid::bench
