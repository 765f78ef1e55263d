// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The shell's word expansion as programs ask the C library for it (wordexp),
// for the paths their configurations write: a leading ~, $NAME and ${NAME} from
// the environment (unset: empty), quotes and backslashes, and the splitting of
// unquoted text at blanks. Nothing is run: text that asks for a command or
// arithmetic ($(...), `...`, $((...))) or a parameter form beyond a plain name is
// not expanded at all. Wildcards are left for the caller, who knows the files.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skid {

struct ExpandedWord {
  std::string text;        // the word as it stands after expansion
  std::string pattern;     // the same with its quoted wildcards escaped, for glob
  bool wildcards = false;  // an unquoted *, ? or [ is in it
  bool operator==(const ExpandedWord&) const = default;
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// None when text asks for something that would have to run, or a quote does
// not close.
std::optional<std::vector<ExpandedWord>> expandedWords(std::string_view text, const std::string& home,
                                                       const EnvironmentLookup& environment);

}  // namespace skid
