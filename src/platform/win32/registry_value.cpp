// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/registry_value.h"

#include <vector>

namespace skid::platform {

std::optional<std::string> readRegistryText(HKEY key, const char* name, std::size_t limit) {
  std::vector<char> buffer(limit + 1, '\0');
  DWORD size = static_cast<DWORD>(limit);
  if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
    return std::nullopt;
  std::string text(buffer.data(), size);
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace skid::platform
