// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The user's language. Every text the system shows is written in English, and
// that English is the key of its translation: the layers keep their English
// texts, and the place that shows one asks for it here.
#pragma once
#include <string>
#include <string_view>

namespace skid::platform {

// The text in the language the user's locale asks for; the English itself where
// there is no translation of it (or none at all, as on Windows).
std::string translate(std::string_view english);

// A --help text translated entry by entry (core/help_entries.h).
std::string translateHelp(std::string_view english);

}  // namespace skid::platform
