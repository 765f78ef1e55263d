// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/trace_files.h"

#include <cstdlib>

#include "platform/posix/file_start.h"
#include "sim/camera_director.h"
#include "sim/car_trace.h"

namespace skid {
namespace {

// The header line a writer starts its trace with, as it writes it.
std::string headerOf(void (*writeHeader)(std::FILE*)) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* memory = ::open_memstream(&text, &size);
  if (memory == nullptr) return {};
  writeHeader(memory);
  std::fclose(memory);
  std::string header(text, size);
  std::free(text);
  return header;
}

bool startsWithHeader(const std::string& path, void (*writeHeader)(std::FILE*)) {
  const std::string header = headerOf(writeHeader);
  std::string start;
  return !header.empty() && platform::readFileStart(path, header.size(), start) && start == header;
}

}  // namespace

bool isOurCameraTrace(const std::string& path) { return startsWithHeader(path, writeCameraTraceHeader); }
bool isOurCarTrace(const std::string& path) { return startsWithHeader(path, writeCarTraceHeader); }

void writeCameraTraceHeader(std::FILE* out) { std::fputs("frame,mode,eyeX,eyeY,eyeZ,lookX,lookY,lookZ\n", out); }

void writeCameraTrace(std::FILE* out, int frame, const CameraDirector& c) {
  std::fprintf(out, "%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", frame, static_cast<int>(c.mode), c.eye.x, c.eye.y, c.eye.z,
               c.lookAt.x, c.lookAt.y, c.lookAt.z);
}

}  // namespace skid
