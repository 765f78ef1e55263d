// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Where writing a path really leads, decided before a byte is written: through
// links to the file they name, to a descriptor this process already holds, or to
// a refusal that says why the file must be left as it is.
#pragma once
#include <sys/types.h>

#include <string>

namespace skid::platform {

struct WriteTarget {
  enum class Kind {
    Descriptor,  // "-", /dev/stdout, /proc/self/fd/N: write to that open descriptor
    InPlace,     // a pipe, a device, anything under /proc: open it and write
    Replace,     // a regular file (or none yet) at path, replaced whole
    Refused,     // reason says why
  };
  Kind kind = Kind::Refused;
  std::string path;     // the final target, links followed (InPlace, Replace)
  int descriptor = -1;  // Descriptor: the number, not ours to close
  bool exists = false;  // Replace: a file is there now, with these:
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  nlink_t links = 1;  // its names: above one, replacing it leaves the others the old file
  std::string reason;
};

// Never opens anything; a refusal is a sentence to follow "could not write X: ".
WriteTarget findWriteTarget(const std::string& path);
// The same for a file a program makes inside its output folder (a frame, an
// extracted entry): whoever may write into the folder could have put a link
// there, so nothing but a regular file or nothing at all may stand at path.
WriteTarget findNewFileTarget(const std::string& path);

// The same for name in the folder open at descriptor folder (known to the user as
// folderPath): the look and the write that follows go through one descriptor.
WriteTarget findTargetIn(int folder, const std::string& folderPath, const std::string& name);

// A program running as root that would make path (or the folders above it) in a
// folder of another user's, whose home it runs in with sudo, say: the reason to
// refuse, naming the user to run it as; empty when there is none.
std::string foreignFolderProblem(const std::string& path);

// What stands where findNewFileTarget wants a new file, as "it is a link" or "it
// is not a regular file"; empty when nothing is in the way.
std::string whatIsInTheWay(const std::string& path);

// The folder that holds path: "/a/b/c" gives "/a/b", "/a" gives "/", "c" gives ".".
std::string folderOf(const std::string& path);

}  // namespace skid::platform
