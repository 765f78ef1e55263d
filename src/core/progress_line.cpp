// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/progress_line.h"

#include <algorithm>
#include <cmath>

namespace skid {
namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(250);
// Written after the text: erases what a longer line before it left.
constexpr const char* kEraseToEnd = "\x1b[K";
}  // namespace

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

void ProgressLine::start(int total, std::string unit) {
  total_ = total;
  unit_ = std::move(unit);
  started_ = Clock::now();
  lastDrawn_ = started_;
}

void ProgressLine::update(int done) {
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  if (done < total_ && drawn_ && now - lastDrawn_ < kRedrawInterval) return;
  lastDrawn_ = now;
  drawn_ = true;
  const double elapsed = std::chrono::duration<double>(now - started_).count();
  std::fprintf(stream_, "\r%s%s", progressText(done, total_, unit_, elapsed).c_str(), kEraseToEnd);
  std::fflush(stream_);
}

void ProgressLine::clear() {
  if (!drawn_) return;
  drawn_ = false;
  std::fprintf(stream_, "\r%s", kEraseToEnd);
  std::fflush(stream_);
}

}  // namespace skid
