// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/saver_command_line.h"

#include <cctype>
#include <charconv>

namespace skid::platform {
namespace {

std::string_view skipSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// A window handle in decimal, after spaces or a colon.
std::uintptr_t windowNumber(std::string_view text) {
  text = skipSpaces(text);
  if (!text.empty() && text.front() == ':') text = skipSpaces(text.substr(1));
  std::uintptr_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string_view argumentsOf(std::string_view commandLine) {
  commandLine = skipSpaces(commandLine);
  if (!commandLine.empty() && commandLine.front() == '"') {
    const std::size_t close = commandLine.find('"', 1);
    return close == std::string_view::npos ? std::string_view{} : skipSpaces(commandLine.substr(close + 1));
  }
  const std::size_t end = commandLine.find_first_of(" \t");
  return end == std::string_view::npos ? std::string_view{} : skipSpaces(commandLine.substr(end));
}

SaverCommand parseSaverCommand(std::string_view arguments) {
  arguments = skipSpaces(arguments);
  SaverCommand command;
  if (arguments.size() < 2 || (arguments.front() != '/' && arguments.front() != '-')) return command;
  const std::string_view rest = arguments.substr(2);
  switch (std::tolower(static_cast<unsigned char>(arguments[1]))) {
    case 's': command.mode = SaverCommand::Saver; break;
    case 'p':
    case 'l':
      command.mode = SaverCommand::Preview;
      command.window = windowNumber(rest);
      break;
    case 'a': command.mode = SaverCommand::ChangePassword; break;
    case 'c': command.window = windowNumber(rest); break;
    default: break;
  }
  return command;
}

}  // namespace skid::platform
