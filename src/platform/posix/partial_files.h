// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The temporary files of replacing writes under way, known to a stop signal: a
// render or a pack interrupted by INT, TERM or HUP takes them away before it ends,
// so that only a KILL (or a power cut) can leave one behind, for the age-based
// clean-up of the next write into the folder.
#pragma once
#include <string>

namespace skid::platform {

// A handle for forgetPartialFile; -1 when every place is taken (the file is then
// left to the age-based clean-up).
int rememberPartialFile(const std::string& path);
void forgetPartialFile(int handle);

// From here on INT, TERM and HUP remove every remembered file, then end the
// process as the signal would have.
void removePartialFilesOnStopSignals();

}  // namespace skid::platform
