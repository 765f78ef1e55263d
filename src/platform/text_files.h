// Whole files of text read at once, where a link to one leads, and the user's
// home folder they usually live in.
#pragma once
#include <cstdint>
#include <string>

namespace skid::platform {

// False when path is no regular file, cannot be read, or is larger than
// largestSize bytes.
bool readWholeFile(const std::string& path, std::string& text, std::int64_t largestSize);

// The file a link names, so that a file kept elsewhere and linked is written
// where it is; path itself when it is no link or cannot be resolved.
std::string resolvedPath(const std::string& path);

// $HOME, or the account's home folder; empty when neither is an absolute path.
std::string homeFolder();

}  // namespace skid::platform
