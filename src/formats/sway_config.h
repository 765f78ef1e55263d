// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// sway's wallpaper, from the "output <name> bg <file> <mode>" lines of its
// configuration and of the files it includes.
#pragma once
#include <optional>
#include <string>

#include "formats/config_files.h"

namespace skid {

// The picture of the last "bg" line for every output ("*"), else of the last
// one for the first output that has one; none when that line sets a colour, or
// there is no such line. Variables ("set $name value"), "output <name> { ... }"
// blocks and quotes are read as sway reads them, and the paths of backgrounds
// and includes then go through the word expansion sway asks the C library for
// (~, the environment's $NAME and ${NAME}, wildcards; word_expansion.h), which
// runs nothing; a relative path is taken from the folder of the file it is
// written in. Includes are followed at most 8 deep and to at most 64 files, each
// file once, so a loop ends.
std::optional<std::string> swayWallpaper(const std::string& configPath, const std::string& home,
                                         const ConfigFiles& files);

}  // namespace skid
