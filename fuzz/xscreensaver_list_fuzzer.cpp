// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any text as ~/.xscreensaver: adding the saver and taking it out again gives back
// the same bytes; a file it cannot read is refused with nothing to write; adding
// twice changes nothing the second time.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/skidplane/xscreensaver_programs.h"

using skid::ProgramsEdit;
using Outcome = skid::ProgramsEdit::Outcome;

namespace {
constexpr std::string_view kProgram = "skidplane";
constexpr std::string_view kAppDefaults =
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
    "- GL:\t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
    "\t\t\t\tqix -root\t\t\t\t    \\n\n";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  const ProgramsEdit added = skid::addProgram(file, kProgram, kAppDefaults);
  if (added.outcome != Outcome::Changed) {
    if (!added.text.empty()) std::abort();
    if (added.outcome == Outcome::Unreadable && added.problem.empty()) std::abort();
    return 0;
  }
  if (skid::addProgram(added.text, kProgram, kAppDefaults).outcome != Outcome::Unchanged) std::abort();
  const ProgramsEdit removed = skid::removeProgram(added.text, kProgram);
  if (removed.outcome != Outcome::Changed) std::abort();
  if (added.startedFromDefaults) {
    // The default list went in after what the file held.
    if (added.text.compare(0, file.size(), file) != 0) std::abort();
  } else if (removed.text != file) {
    std::abort();
  }
  return 0;
}
