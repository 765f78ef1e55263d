// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's command line as the system gives it.
#include "check.h"
#include "checks.h"
#include "platform/win32/saver_command_line.h"

namespace skid::win32check {

void runCommandLineChecks() {
  using platform::SaverCommand;
  struct Case {
    const char* commandLine;
    SaverCommand::Mode mode;
    std::uintptr_t window;
  };
  const Case cases[] = {
      {"skidplane.scr /s", SaverCommand::Saver, 0},
      {"\"C:\\Program Files\\skid plane.scr\" /S", SaverCommand::Saver, 0},
      {"skidplane.scr /p 1234", SaverCommand::Preview, 1234},
      {"skidplane.scr -l 99", SaverCommand::Preview, 99},
      {"skidplane.scr /c:5678", SaverCommand::Settings, 5678},
      {"skidplane.scr /c", SaverCommand::Settings, 0},
      {"skidplane.scr", SaverCommand::Settings, 0},
      {"skidplane.scr /a 12", SaverCommand::ChangePassword, 0},
      {"skidplane.scr /x", SaverCommand::Settings, 0},
  };
  for (const Case& c : cases) {
    const SaverCommand command = platform::parseSaverCommand(platform::argumentsOf(c.commandLine));
    expect(command.mode == c.mode && command.window == c.window, c.commandLine);
  }
}

}  // namespace skid::win32check
