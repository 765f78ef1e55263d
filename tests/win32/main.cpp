// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-win32-check: the Win32 side of the seam checked where it runs.
//   skidplane-win32-check.exe                registry, monitors, command line,
//                                            resources, message icons
//   skidplane-win32-check.exe pictures DIR\  pictures of the corpus in DIR
//   skidplane-win32-check.exe preview SCR    the saver in a preview window
//   skidplane-win32-check.exe preview-without-data SCR
//                                            the same where it finds no data
//   skidplane-win32-check.exe power-off      tells the running saver the monitor
//                                            powers down
//   skidplane-win32-check.exe dialog-cars    the car types the open settings
//                                            dialog lists
//   skidplane-win32-check.exe dialog-picker  the folder picker of the open
//                                            settings dialog
//   skidplane-win32-check.exe dialog-shot FILE.bmp
//                                            the open settings dialog as shown
//   skidplane-win32-check.exe version-info FILE
//                                            the version resource of FILE
#include <cstdio>
#include <string>

#include "check.h"
#include "checks.h"

int main(int argc, char** argv) {
  using namespace skid::win32check;
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "preview" && argc > 2) {
    runPreviewCheck(argv[2]);
  } else if (what == "preview-without-data" && argc > 2) {
    runPreviewWithoutDataCheck(argv[2]);
  } else if (what == "power-off") {
    runPowerOff();
  } else if (what == "dialog-cars") {
    runCarListDump();
  } else if (what == "dialog-picker") {
    runFolderPickerCheck();
  } else if (what == "dialog-shot" && argc > 2) {
    runDialogShot(argv[2]);
  } else if (what == "version-info" && argc > 2) {
    runVersionInfoDump(argv[2]);
  } else if (what == "pictures" && argc > 2) {
    runPictureChecks(argv[2]);
  } else {
    runSettingsChecks();
    runMonitorChecks();
    runCommandLineChecks();
    runResourceChecks();
    runMessageChecks();
  }
  std::printf("%d passed, %d failed\n", tally().passed, tally().failed);
  return tally().failed == 0 ? 0 : 1;
}
