// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Keeps a test away from the real user's settings: the configuration folder
// points into a fresh temporary folder, and the current directory, which loading
// the settings may change, is put back afterwards.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/seam/files.h"
#include "platform/seam/settings_key.h"
#include "support/temp_folder.h"

namespace skid::testing {

class IsolatedSettings {
 public:
  IsolatedSettings() : workingFolder_(platform::currentDirectory()) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
    ::setenv("XDG_CONFIG_HOME", config_.path("config").c_str(), 1);
    platform::useSettingsFile("", false);
  }
  ~IsolatedSettings() {
    platform::useSettingsFile("", false);
    platform::setCurrentDirectory(workingFolder_);
    if (oldConfig_) {
      ::setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
  }
  IsolatedSettings(const IsolatedSettings&) = delete;
  IsolatedSettings& operator=(const IsolatedSettings&) = delete;

  // Where the settings of the product "Skidplane" live in this test.
  std::string settingsFile() const { return config_.path("config/Mirthwerk/Skidplane.conf"); }
  void writeSettings(const std::string& text) const { config_.write("config/Mirthwerk/Skidplane.conf", text); }
  std::string readSettings() const { return config_.read("config/Mirthwerk/Skidplane.conf"); }
  const TempFolder& config() const { return config_; }

 private:
  TempFolder config_;
  std::string workingFolder_;
  std::optional<std::string> oldConfig_;
};

}  // namespace skid::testing
