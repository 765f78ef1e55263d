// A CSV record of where the camera was after every frame, so that anyone can check
// what the director did.
#pragma once
#include <cstdio>
#include <string>

namespace skid {

struct CameraDirector;

class CameraTrace {
 public:
  // Opens the file and writes the header; ok() tells whether it could.
  explicit CameraTrace(const std::string& path);
  ~CameraTrace();
  CameraTrace(const CameraTrace&) = delete;
  CameraTrace& operator=(const CameraTrace&) = delete;

  bool ok() const { return file_ != nullptr; }
  void write(int frame, const CameraDirector& camera);

 private:
  std::FILE* file_;
};

}  // namespace skid
