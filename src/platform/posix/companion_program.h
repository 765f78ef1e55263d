// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Starting the saver's sibling programs, such as the settings dialog. The one
// beside this program's own file is taken first, else the first one on PATH; no
// shell reads the arguments.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace skid::platform {

// The program beside this one when there is one to run; else the bare name,
// which the PATH resolves.
std::string companionPath(const std::string& program);

// Replaces this process by the named program with the given arguments. Returns
// only on failure, with the reason.
std::string replaceProcessWith(const std::string& program, const std::vector<std::string>& arguments = {});

// Same: the child stays in this process's session, ended with it (a saver we
// watch). OwnSession: it leaves it, so that closing our terminal or ending our
// process group leaves it running (a resident program we only start).
enum class CompanionSession { Same, OwnSession };
// Starts the named program without waiting for it: its process, or -1 with the
// reason in error. The caller reaps it.
pid_t startCompanion(const std::string& program, const std::vector<std::string>& arguments, CompanionSession session,
                     std::string& error);

// Runs the named program and waits for it: its exit status, or -1 with the
// reason in error when it could not be started or did not exit by itself.
int runCompanion(const std::string& program, const std::vector<std::string>& arguments, std::string& error);

}  // namespace skid::platform
