// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The folder a program writes many files into (frames, extracted entries),
// opened once: every file is made relative to this one descriptor, so a folder
// renamed away and replaced by a link while the program runs cannot lead a
// single file elsewhere.
#pragma once
#include <string>

#include "platform/posix/write_target.h"

namespace skid::platform {

class OutputFolder {
 public:
  OutputFolder() = default;
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  // The folder the user named (a link there leads to it); false with the reason
  // in failure() when it is no folder or cannot be opened.
  bool open(const std::string& path);
  int descriptor() const { return descriptor_; }
  const std::string& path() const { return path_; }
  const std::string& failure() const { return failure_; }

  // What writing name in the folder meets, as findNewFileTarget says it.
  WriteTarget targetFor(const std::string& name) const;

 private:
  int descriptor_ = -1;
  std::string path_;
  std::string failure_;
};

}  // namespace skid::platform
