// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A command line walked one option at a time, the way every program here walks
// its own: a value given attached with "=" or else as the next argument. The
// programs decide what their options mean; this keeps how they are read alike.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skid {

class OptionWalk {
 public:
  explicit OptionWalk(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool finished() const { return next_ >= arguments_.size(); }

  // The next argument, moving past it; only before finished().
  const std::string& take() { return arguments_[next_++]; }

  // The argument that comes next, left in place; null at the end.
  const std::string* upcoming() const { return finished() ? nullptr : &arguments_[next_]; }

  // The value of the option name: the attached one, which is used up, or else the
  // next argument. Nothing, with error saying why, at the end of the line.
  std::optional<std::string> value(std::string_view name, std::optional<std::string>& attached, std::string& error);

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

// "--cars=5" as the name and the attached value; a single dash keeps its "=".
std::pair<std::string, std::optional<std::string>> splitAttachedValue(std::string_view argument);

}  // namespace skid
