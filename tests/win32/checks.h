// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The groups of checks the program runs.
#pragma once
#include <string>

namespace skid::win32check {

void runSettingsChecks();
void runMonitorChecks();
void runCommandLineChecks();
void runResourceChecks();
// The icon each message box of the saver carries.
void runMessageChecks();
// corpus: the folder of real picture files, ending with a separator.
void runPictureChecks(const std::string& corpus);
// Starts the saver in preview inside a window of this program, then closes the
// window: the saver must start and end with it.
void runPreviewCheck(const std::string& saverPath);
// Starts the saver in preview where it finds no data: it must end without
// showing any window of its own.
void runPreviewWithoutDataCheck(const std::string& saverPath);
// Tells the running saver, as the system does, that the monitor powers down.
void runPowerOff();
// Prints the car types in the list of the open settings dialog, "car: NAME" each.
void runCarListDump();
// Writes the open settings dialog as the screen shows it to a BMP at path, and
// prints "dialog W H" and "picture X Y W H" (the product picture, from the
// dialog's corner); checks that no control is cut off or covers the picture.
void runDialogShot(const std::string& path);
// Presses the open dialog's folder button: one picker opens, owned by the
// dialog, which takes no input until it closes; then closes it.
void runFolderPickerCheck();
// Prints the version resource of the program at path as the file's properties
// show it: "fixed: A.B.C.D", then "NAME: VALUE" for each text.
void runVersionInfoDump(const std::string& path);

}  // namespace skid::win32check
