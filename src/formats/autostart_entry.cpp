// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/autostart_entry.h"

#include "formats/key_file.h"

namespace skid {
namespace {

constexpr std::string_view kOwnKey = "X-Skidplane-Idle-Starter";

// An Exec argument inside double quotes, with the four characters the rules name
// escaped by a backslash.
std::string quotedArgument(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string autostartEntryText(std::string_view program) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=3D Skidplane idle starter\n"
      "Comment=Starts the 3D Skidplane screen saver when the session has been idle a while\n"
      "Exec=";
  // A literal percent sign in Exec is written twice.
  for (const char c : quotedArgument(program)) text += c == '%' ? std::string("%%") : std::string(1, c);
  text +=
      " --start-when-idle\n"
      "Icon=preferences-desktop-screensaver\n"
      "Terminal=false\n"
      "NoDisplay=true\n"
      "X-GNOME-Autostart-enabled=true\n";
  text += std::string(kOwnKey) + "=true\n";
  return text;
}

bool isOurAutostartEntry(std::string_view text) {
  for (const KeyFileEntry& entry : readKeyFileEntries(text))
    if (entry.group == "Desktop Entry" && entry.key == kOwnKey && entry.value == "true") return true;
  return false;
}

}  // namespace skid
