// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/option_walk.h"

namespace skid {

std::optional<std::string> OptionWalk::value(std::string_view name, std::optional<std::string>& attached,
                                             std::string& error) {
  if (attached) return std::exchange(attached, std::nullopt);
  if (finished()) {
    error = std::string(name) + " needs a value";
    return std::nullopt;
  }
  return take();
}

std::pair<std::string, std::optional<std::string>> splitAttachedValue(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (argument.substr(0, 2) != "--" || equals == std::string_view::npos) return {std::string(argument), std::nullopt};
  return {std::string(argument.substr(0, equals)), std::string(argument.substr(equals + 1))};
}

}  // namespace skid
