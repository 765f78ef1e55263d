// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Reading one registry value into a bounded buffer, as every text setting and the
// wallpaper setting are read.
#pragma once
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace skid::platform {

// The value's text when its data fit in limit bytes (terminating zero included);
// the text ends at its first zero byte or at the end of the data. The value's
// registry type is not examined.
std::optional<std::string> readRegistryText(HKEY key, const char* name, std::size_t limit);

}  // namespace skid::platform
