// The CSV records of a run: where the camera and every car were after each frame,
// so that anyone can check what the simulation did.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

namespace skid {

struct CameraDirector;
struct World;

// An output file that closes itself; no file at all for an empty path.
class TraceFile {
 public:
  explicit TraceFile(const std::string& path) : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w")) {}
  std::FILE* get() const { return file_.get(); }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

void writeCameraTraceHeader(std::FILE* out);
void writeCameraTrace(std::FILE* out, int frame, const CameraDirector& camera);

}  // namespace skid
