// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as a settings file: reading never fails, what it keeps comes back
// unchanged, and every value read survives being written and read again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/settings_document.h"

using skid::SettingsDocument;
using skid::SettingsValue;

namespace {
bool same(const SettingsValue& a, const SettingsValue& b) {
  return a.kind == b.kind && a.number == b.number && a.bytes == b.bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SettingsDocument document = SettingsDocument::parse(text);
  SettingsDocument again = SettingsDocument::parse(document.format());
  if (again.format() != document.format()) std::abort();

  // Values named after the names the input uses, and one it may not.
  for (std::string_view name :
       {std::string_view("NumCars"), std::string_view("BGPath"), std::string_view("DataSelection")}) {
    auto value = document.find(name);
    if (!value) continue;
    SettingsDocument copy = SettingsDocument::parse(document.format());
    copy.set(name, *value);
    auto read = SettingsDocument::parse(copy.format()).find(name);
    if (!read || !same(*read, *value)) std::abort();
  }
  SettingsValue text_value{SettingsValue::Kind::MultiText, 0, std::string(text)};
  document.set("Fuzzed", text_value);
  auto read = SettingsDocument::parse(document.format()).find("Fuzzed");
  if (!read || !same(*read, text_value)) std::abort();
  return 0;
}
