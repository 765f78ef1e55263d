// The groups of checks the program runs.
#pragma once
#include <string>

namespace skid::win32check {

void runSettingsChecks();
void runMonitorChecks();
void runCommandLineChecks();
// Starts the saver in preview inside a window of this program, then closes the
// window: the saver must start and end with it.
void runPreviewCheck(const std::string& saverPath);

}  // namespace skid::win32check
