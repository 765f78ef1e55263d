// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/registry_value.h"

#include <vector>

namespace skid::platform {
namespace {

// The text with its variables replaced, when the result fits in limit bytes.
std::optional<std::string> expanded(const std::string& text, std::size_t limit) {
  std::vector<char> buffer(limit, '\0');
  const DWORD needed = ExpandEnvironmentStringsA(text.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  if (needed == 0 || needed > buffer.size()) return std::nullopt;
  return std::string(buffer.data());
}

}  // namespace

std::optional<RegistryData> readRegistryData(HKEY key, const char* name, std::size_t limit) {
  RegistryData data;
  data.bytes.resize(limit);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(limit);
  if (RegQueryValueExA(key, name, nullptr, &type, data.bytes.data(), &size) != ERROR_SUCCESS) return std::nullopt;
  data.type = type;
  data.bytes.resize(size);
  return data;
}

std::optional<std::string> readRegistryText(HKEY key, const char* name, std::size_t limit) {
  const std::optional<RegistryData> data = readRegistryData(key, name, limit);
  if (!data) return std::nullopt;
  return textUpToZero(data->bytes);
}

std::optional<std::string> readTypedText(HKEY key, const char* name, std::size_t limit) {
  const std::optional<RegistryData> data = readRegistryData(key, name, limit);
  const std::optional<StoredText> text = data ? storedText(*data, limit) : std::nullopt;
  if (!text) return std::nullopt;
  return text->expandable ? expanded(text->text, limit) : text->text;
}

}  // namespace skid::platform
