// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A program's --help as the entries a translator takes one at a time: a line,
// with the lines under it that are indented past the option column (the rest
// of its description). Each entry is one text of the catalogues, so a help that
// gains an option keeps the translations of all the others.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace skid {

// The entries in order, without their last line break; joined with line
// breaks (and one at the end) they give the help back.
std::vector<std::string> helpEntries(std::string_view help);

}  // namespace skid
