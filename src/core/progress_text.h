// The words of a status line for long command-line work: how much is done of the
// whole, how fast it goes and how long the rest will take.
#pragma once
#include <string>

namespace skid {

// "120/1800 frames  28.3 frames/s  1:00 left"; the rate and the time left are
// left out until there is a rate to tell (nothing done yet, or no time passed).
std::string progressText(int done, int total, const std::string& unit, double elapsedSeconds);

// "0:07", "12:34", "1:02:03": whole seconds, rounded up so that the last second
// still shows.
std::string clockText(double seconds);

}  // namespace skid
