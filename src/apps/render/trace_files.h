// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The CSV records of a run: where the camera and every car were after each frame,
// so that anyone can check what the simulation did.
#pragma once
#include <cstdio>
#include <string>

#include "platform/posix/replacing_file.h"

namespace skid {

struct CameraDirector;
struct World;

// A trace being written: none at all for an empty path. It appears under its name
// only once complete (see ReplacingFile).
class TraceFile {
 public:
  explicit TraceFile(const std::string& path) : file_(path) {
    if (!path.empty()) file_.open();
  }
  std::FILE* get() const { return file_.stream(); }
  // True while no write has failed.
  bool good() const { return file_.good(); }
  [[nodiscard]] bool finish() { return file_.commit(); }
  const std::string& failure() const { return file_.failure(); }

 private:
  platform::ReplacingFile file_;
};

void writeCameraTraceHeader(std::FILE* out);
// Whether the file at path is a trace of this kind: it starts with the header
// line the renderer writes.
bool isOurCameraTrace(const std::string& path);
bool isOurCarTrace(const std::string& path);
void writeCameraTrace(std::FILE* out, int frame, const CameraDirector& camera);

}  // namespace skid
