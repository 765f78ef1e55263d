// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/idle_start_setting.h"

#include "platform/seam/settings_key.h"
#include "settings/settings_store.h"

namespace skid {
namespace {
constexpr const char* kValueName = "IdleStartMinutes";
}  // namespace

std::int32_t loadIdleStartMinutes() {
  platform::SettingsKey key;
  key.openForRead(kSettingsProduct);
  const std::int32_t minutes = key.readDword(kValueName, 0);
  const bool usable = minutes >= kIdleStartMinutesRange.lowest && minutes <= kIdleStartMinutesRange.highest;
  return usable ? minutes : 0;
}

bool saveIdleStartMinutes(std::int32_t minutes) {
  platform::SettingsKey key;
  return key.openForWrite(kSettingsProduct) && key.writeDword(kValueName, minutes) && key.commit();
}

std::int64_t idleStartSeconds(std::optional<std::int64_t> given) {
  if (given) return *given;
  const std::int32_t stored = loadIdleStartMinutes();
  return std::int64_t{60} * (stored != 0 ? stored : kIdleStartMinutesRange.usual);
}

}  // namespace skid
