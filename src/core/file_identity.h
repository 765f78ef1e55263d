// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Which file a path names, so that a program never writes over what it reads and
// never writes two of its outputs into one file. Two paths name the same file when
// they lead to the same device and inode, whatever links or hard links lie between;
// a file not made yet is named by the nearest folder above it that is there and
// the rest of its path.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skid {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string below;  // empty for a file that is there; else its path below (device, inode)
  bool sink = false;  // a device such as /dev/null, which any number of outputs may share

  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && below == other.below;
  }
};

// A file as the command line gave it: the option that named it and its path.
// No identity: nothing can be said about it (its folder cannot be read), and the
// open that follows reports why.
struct NamedFile {
  std::string option;
  std::string path;
  std::optional<FileIdentity> identity;
};

// Why the outputs cannot be written as given, naming both options, or empty when
// they can: an output is one of the inputs, or two outputs are one file.
std::string sharedFileProblem(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs);

}  // namespace skid
