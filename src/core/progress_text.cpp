#include "core/progress_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace skid {

std::string clockText(double seconds) {
  // Far beyond any run; a larger figure would only say the estimate is wild.
  constexpr double kLongest = 99 * 3600.0;
  const long long whole = seconds > 0.0 ? static_cast<long long>(std::ceil(std::min(seconds, kLongest))) : 0;
  char text[32];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

std::string progressText(int done, int total, const std::string& unit, double elapsedSeconds) {
  std::string text = std::to_string(done) + "/" + std::to_string(total) + " " + unit;
  if (done <= 0 || !(elapsedSeconds > 0.0)) return text;
  const double rate = done / elapsedSeconds;
  char figures[64];
  std::snprintf(figures, sizeof figures, "  %.1f %s/s", rate, unit.c_str());
  text += figures;
  if (done < total) text += "  " + clockText((total - done) / rate) + " left";
  return text;
}

}  // namespace skid
