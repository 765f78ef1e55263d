// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The temporary files of replacing writes under way, known to the signals that
// end a program: a render or a pack interrupted by INT, TERM, HUP or QUIT, a
// reader of its pipe gone (PIPE) or a file size limit reached (XFSZ) takes them
// away before it ends, so that only a KILL (or a power cut) can leave one behind,
// for the age-based clean-up of the next write into the folder.
#pragma once
#include <csignal>
#include <string>

namespace skid::platform {

// The file name in the folder open at descriptor folder, which stays open until
// the file is forgotten. A handle for forgetPartialFile; -1 when every place is
// taken (the file is then left to the age-based clean-up).
int rememberPartialFile(int folder, const std::string& name);
void forgetPartialFile(int handle);

// From here on those signals remove every remembered file, then end the process
// as the signal would have. A signal the process was started with ignored
// (nohup's HUP, the INT of a job started in the background) stays ignored.
void removePartialFilesOnStopSignals();

// Holds those signals back while it lives: a temporary file made under it is
// remembered before a signal can end the process without knowing of it.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_;  // the caller's signal mask
};

}  // namespace skid::platform
