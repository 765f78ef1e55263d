// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Preloaded into the unit lane, which promises pure logic: a test there that
// makes an OpenGL context (the only way any of ours does is OSMesa's) stops
// at once, saying which lane it belongs in, instead of quietly drawing.
#include <cstdio>
#include <cstdlib>

extern "C" void* OSMesaCreateContextExt(unsigned, int, int, int, void*) {
  std::fputs(
      "This test makes an OpenGL context, so it belongs in the gl lane: tests/CMakeLists.txt puts a test file "
      "there when it uses the GL fixture or an offscreen context or saver window.\n",
      stderr);
  std::abort();
}
