// Whole files of text, read at once and replaced atomically, and the user's home
// folder they usually live in.
#pragma once
#include <cstdint>
#include <string>

namespace skid::platform {

// False when path is no regular file, cannot be read, or is larger than
// largestSize bytes.
bool readWholeFile(const std::string& path, std::string& text, std::int64_t largestSize);

// The new text goes to a temporary file beside the old one, which is then renamed
// over it: whenever the process stops, the file holds either the old text or the
// new one, never half of each. A link is written through to the file it names,
// and the old file's permissions are kept.
bool replaceFile(const std::string& path, const std::string& text);

// $HOME, or the account's home folder; empty when neither is an absolute path.
std::string homeFolder();

}  // namespace skid::platform
