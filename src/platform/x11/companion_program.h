// Starting the saver's sibling programs, such as the settings dialog.
#pragma once
#include <string>

namespace skid::platform {

// Replaces this process by the named program: the one beside this program's own
// file first, else the first one on PATH. Returns only on failure, with the reason.
std::string replaceProcessWith(const std::string& program);

}  // namespace skid::platform
