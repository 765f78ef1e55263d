// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Text from a pack, a file name or anyone's command line as it is printed: such
// text is anyone's bytes, and printed raw it could clear the terminal or set its title.
#pragma once
#include <string>

namespace skid {

// Control characters (C0, DEL, C1) and bytes that are no UTF-8 as "\xNN"; a
// backslash as "\\", so that the escapes read back unambiguously.
std::string printable(const std::string& text);

// One word for a POSIX shell, meant to be pasted: plain words stay as they are,
// others go in single quotes, and text with control characters in $'...' with
// escapes, so that the printed command holds none.
std::string shellWord(const std::string& text);

}  // namespace skid
