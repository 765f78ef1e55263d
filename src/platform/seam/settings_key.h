// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The user's settings store: named, typed values under one key per product. On
// Windows the key lives in the registry of the current user; elsewhere it is one
// human-editable text file under the user's configuration folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skid::platform {

// Strings longer than this, counting their terminating zero, are not read: the
// limit of the buffers every path and text setting is read into.
inline constexpr std::size_t kSettingsStringLimit = 259;

// One open key. Every failure of a read gives the fallback; an object that is not
// open reads nothing and writes nothing. Closing is also done by the destructor.
class SettingsKey {
 public:
  SettingsKey();
  ~SettingsKey();
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;

  bool openForRead(std::string_view product);
  // Creates the key when it does not exist yet.
  [[nodiscard]] bool openForWrite(std::string_view product);

  // A 32-bit number; a value that needs more than 4 bytes gives the fallback.
  std::int32_t readDword(std::string_view name, std::int32_t fallback);
  // A text of at most kSettingsStringLimit bytes with its terminating zero; it ends
  // at its first zero byte.
  std::string readString(std::string_view name, std::string_view fallback);
  // A list of texts exactly as stored: each text and a zero byte, then one more
  // zero byte. Empty when the value is missing.
  std::vector<std::uint8_t> readMultiString(std::string_view name);

  // Writes change the key opened for writing; the other values are kept. Only
  // commit() makes them last: the settings file is replaced once, by a document
  // holding every value, so that it is always the old one or the new one, whole.
  // The registry takes each value at once and commit() flushes the key.
  [[nodiscard]] bool writeDword(std::string_view name, std::int32_t value);
  [[nodiscard]] bool writeString(std::string_view name, std::string_view text);
  [[nodiscard]] bool writeMultiString(std::string_view name, const std::uint8_t* bytes, std::size_t size);
  [[nodiscard]] bool commit();

  void close();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Makes every key read from (and, unless readOnly, write to) the given file in
// place of the user's own settings; an empty path returns to the user's own.
// Used by tools that run a saver with settings of their choosing, and by tests.
void useSettingsFile(const std::string& path, bool readOnly);

// The settings a user has before ever saving any: the folder of the car packs and
// the sky, and the folder of random pictures. Both end with the path separator.
std::string defaultDataFolder();
std::string defaultPictureFolder();

}  // namespace skid::platform
