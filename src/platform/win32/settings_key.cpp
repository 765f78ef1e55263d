// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings key in the registry: HKEY_CURRENT_USER\Software\Mirthwerk\<product>.
#include "platform/seam/settings_key.h"

#include <windows.h>

#include "platform/seam/files.h"
#include "platform/win32/registry_value.h"
#include "settings/folder_path.h"

namespace skid::platform {

struct SettingsKey::State {
  HKEY key = nullptr;
};

namespace {

std::string subKey(std::string_view product) { return "Software\\Mirthwerk\\" + std::string(product); }

// "dataPath" under the same key of the machine, where the setup writes it.
std::optional<std::string> machineDataFolder() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey("Skidplane").c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  const std::string folder = readTypedText(key, "dataPath", kSettingsStringLimit).value_or("");
  RegCloseKey(key);
  if (folder.empty()) return std::nullopt;
  return folder;
}

// The folder of this program, with its final separator.
std::optional<std::string> saverFolder() {
  char path[MAX_PATH] = "";
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) return std::nullopt;
  std::string folder(path, length);
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash == std::string::npos) return std::nullopt;
  folder.resize(slash + 1);
  return folder;
}

bool setValue(SettingsKey::State* state, std::string_view name, DWORD type, const void* bytes, std::size_t size) {
  if (!state) return false;
  const std::string nameZ(name);
  return RegSetValueExA(state->key, nameZ.c_str(), 0, type, static_cast<const BYTE*>(bytes),
                        static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

SettingsKey::SettingsKey() = default;
SettingsKey::~SettingsKey() { close(); }

bool SettingsKey::openForRead(std::string_view product) {
  close();
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey(product).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  state_ = std::make_unique<State>(State{key});
  return true;
}

bool SettingsKey::openForWrite(std::string_view product) {
  close();
  HKEY key = nullptr;
  char emptyClass[] = "";
  if (RegCreateKeyExA(HKEY_CURRENT_USER, subKey(product).c_str(), 0, emptyClass, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  state_ = std::make_unique<State>(State{key});
  return true;
}

std::int32_t SettingsKey::readDword(std::string_view name, std::int32_t fallback) {
  if (!state_) return fallback;
  // One byte more than a DWORD needs: a longer value is not one.
  const std::optional<RegistryData> data = readRegistryData(state_->key, std::string(name).c_str(), 5);
  return data ? storedNumber(*data).value_or(fallback) : fallback;
}

std::string SettingsKey::readString(std::string_view name, std::string_view fallback) {
  if (!state_) return std::string(fallback);
  const std::optional<std::string> text = readTypedText(state_->key, std::string(name).c_str(), kSettingsStringLimit);
  return text ? *text : std::string(fallback);
}

std::vector<std::uint8_t> SettingsKey::readMultiString(std::string_view name) {
  if (!state_) return {};
  const std::string nameZ(name);
  DWORD size = 0;
  if (RegQueryValueExA(state_->key, nameZ.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS || size == 0)
    return {};
  const std::optional<RegistryData> data = readRegistryData(state_->key, nameZ.c_str(), size);
  const std::optional<std::vector<std::uint8_t>> list = data ? storedTextList(*data) : std::nullopt;
  return list ? *list : std::vector<std::uint8_t>{};
}

bool SettingsKey::writeDword(std::string_view name, std::int32_t value) {
  return setValue(state_.get(), name, REG_DWORD, &value, sizeof value);
}

bool SettingsKey::writeString(std::string_view name, std::string_view text) {
  const std::string textZ(text);
  return setValue(state_.get(), name, REG_SZ, textZ.c_str(), textZ.size() + 1);
}

bool SettingsKey::writeMultiString(std::string_view name, const std::uint8_t* bytes, std::size_t size) {
  return setValue(state_.get(), name, REG_MULTI_SZ, bytes, size);
}

bool SettingsKey::commit() { return state_ && RegFlushKey(state_->key) == ERROR_SUCCESS; }

void SettingsKey::close() {
  if (state_) RegCloseKey(state_->key);
  state_.reset();
}

// The setup records its data folder for every account of the PC; a saver
// unpacked from the zip with its data beside it finds them there.
std::string defaultDataFolder() {
  if (std::optional<std::string> machine = machineDataFolder()) return withFinalSeparator(*machine);
  if (std::optional<std::string> beside = saverFolder(); beside && !findFiles(*beside, "*.car").empty()) return *beside;
  return "C:\\Program Files\\Mirthwerk\\Skidplane\\";
}
std::string defaultPictureFolder() { return "C:\\WINDOWS\\Web\\Wallpaper\\"; }

}  // namespace skid::platform
