// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The Windows saver speaks English: its dialog is a resource template and its
// message boxes take ANSI text, so the catalogues' UTF-8 texts would need a wide
// dialog and a gettext of their own there.
#include "platform/seam/translation.h"

namespace skid::platform {

std::string translate(std::string_view english) { return std::string(english); }

std::string translateHelp(std::string_view english) { return std::string(english); }

}  // namespace skid::platform
