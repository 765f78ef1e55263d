// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Reading one registry value into a bounded buffer, as every setting and the
// wallpaper setting are read.
#pragma once
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "settings/registry_data.h"

namespace skid::platform {

// The value's type and data when the data fit in limit bytes.
std::optional<RegistryData> readRegistryData(HKEY key, const char* name, std::size_t limit);

// The value's text when its data fit in limit bytes (terminating zero included);
// the text ends at its first zero byte or at the end of the data. The value's
// registry type is not examined.
std::optional<std::string> readRegistryText(HKEY key, const char* name, std::size_t limit);

// A REG_SZ text, or a REG_EXPAND_SZ one with its %VARIABLES% replaced from the
// environment; either must fit in limit bytes, as stored and as expanded.
std::optional<std::string> readTypedText(HKEY key, const char* name, std::size_t limit);

}  // namespace skid::platform
