// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Which file stands at a name, and in which state: an editor that read a file
// compares this just before it renames its new version into place, so that a
// change someone made meanwhile is redone on, never lost.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace skid::platform {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& info);
// The file at name in the folder, a link itself rather than what it names.
FileStamp stampAt(int folder, const std::string& name);

// The whole regular file at path (links followed), at most largestSize bytes,
// and the stamp of exactly what was read. False when it cannot be read; then
// stamp.exists says whether anything is there at all.
bool readWholeFileStamped(const std::string& path, std::string& text, std::int64_t largestSize, FileStamp& stamp);

}  // namespace skid::platform
