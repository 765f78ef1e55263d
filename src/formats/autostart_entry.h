// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The XDG autostart entry that starts the idle starter with the session (GNOME,
// KDE Plasma, Xfce, MATE, Cinnamon and LXQt all read ~/.config/autostart/). It
// carries a key of our own, so that only an entry we wrote is ever replaced or
// removed: a file of the same name the user or another program put there is not.
#pragma once
#include <string>
#include <string_view>

namespace skid {

inline constexpr std::string_view kAutostartFileName = "skidplane-idle-starter.desktop";

// program: the saver's full path, quoted in Exec as the desktop entry rules ask.
std::string autostartEntryText(std::string_view program);
// An entry of ours: a [Desktop Entry] group holding our key, set to true.
bool isOurAutostartEntry(std::string_view text);

}  // namespace skid
