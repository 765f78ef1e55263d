// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A message box on the X display: the caption as the window title, the text, and
// an OK button; Return, Escape, a click on OK or closing the window answer it.
#pragma once
#include <string>
#include <string_view>

namespace skid::platform {

// Shows the message on its own connection to the display and waits for the
// answer. False when the display cannot be reached (the text is on standard
// error anyway).
bool showX11MessageWindow(const std::string& displayName, std::string_view text, std::string_view caption);

}  // namespace skid::platform
