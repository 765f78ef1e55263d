// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The first bytes of a file found at an output's name, read to tell whether this
// project made it. Whatever stands there (a pipe, a device, a link planted since
// the name was looked at) must not block or lead the read elsewhere.
#pragma once
#include <cstddef>
#include <string>

namespace skid::platform {

// At most `most` bytes from the start of the regular file at path, links not
// followed; false when it is no regular file or cannot be read.
bool readFileStart(const std::string& path, std::size_t most, std::string& bytes);

}  // namespace skid::platform
