// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Paths as desktop settings write them: file URLs with percent escapes, and a
// leading ~ for the home folder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The local file a value names: an absolute path as it is, or a file: URL of this
// machine (no host or "localhost") with its escapes undone. None for any other
// URL, a relative path, a broken escape or an escaped zero byte.
std::optional<std::string> localPathFromUrl(std::string_view value);

// path with a leading "~" or "~/" taken as the home folder; other paths as they are.
std::string withHomeExpanded(std::string_view path, std::string_view home);

}  // namespace skid
