// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

/* The "programs:" list of XScreenSaver's settings file (~/.xscreensaver): one
   resource whose value runs over lines joined by a final backslash, each display
   mode ended by a literal "\n", for example

     programs:                                      \
       -               maze --root                  \n\
         GL:           superquadrics --root         \n\

   A leading "-" switches a mode off; a "Name" in quotes and a visual ("GL:")
   may stand before its command. Edits here change only the lines of that list
   they must; every other line of the file stays byte for byte. */
#pragma once
#include <string>
#include <string_view>

namespace skid {

struct ProgramsEdit {
  enum class Outcome {
    Changed,     // text holds the new file
    Unchanged,   // nothing to do: already listed (add) or not listed (remove)
    Unreadable,  // problem says why; the file must be left alone
  };
  Outcome outcome = Outcome::Unchanged;
  std::string text;
  std::string problem;
  bool switchedOff = false;          // add found the program listed but switched off
  bool startedFromDefaults = false;  // add found no list and began with the defaults
};

// Adds "GL: <program> --root" at the end of the list. A file without a list
// (an empty one too) runs XScreenSaver's default list, so it gets that list, the
// "*programs:" resource of appDefaults (XScreenSaver's installed app-defaults
// file), with program added at its end.
ProgramsEdit addProgram(std::string_view file, std::string_view program, std::string_view appDefaults);

// Takes every entry that runs program out of the list.
ProgramsEdit removeProgram(std::string_view file, std::string_view program);

}  // namespace skid
