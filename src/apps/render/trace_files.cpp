// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/trace_files.h"

#include "sim/camera_director.h"

namespace skid {

void writeCameraTraceHeader(std::FILE* out) { std::fputs("frame,mode,eyeX,eyeY,eyeZ,lookX,lookY,lookZ\n", out); }

void writeCameraTrace(std::FILE* out, int frame, const CameraDirector& c) {
  std::fprintf(out, "%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", frame, static_cast<int>(c.mode), c.eye.x, c.eye.y, c.eye.z,
               c.lookAt.x, c.lookAt.y, c.lookAt.z);
}

}  // namespace skid
