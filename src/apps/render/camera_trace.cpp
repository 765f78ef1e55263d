#include "apps/render/camera_trace.h"

#include "scene/camera_director.h"

namespace skid {

CameraTrace::CameraTrace(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
  if (file_) std::fputs("frame,mode,eyeX,eyeY,eyeZ,lookX,lookY,lookZ\n", file_);
}

CameraTrace::~CameraTrace() {
  if (file_) std::fclose(file_);
}

void CameraTrace::write(int frame, const CameraDirector& c) {
  if (!file_) return;
  std::fprintf(file_, "%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", frame, static_cast<int>(c.mode), c.eye.x, c.eye.y,
               c.eye.z, c.lookAt.x, c.lookAt.y, c.lookAt.z);
}

}  // namespace skid
