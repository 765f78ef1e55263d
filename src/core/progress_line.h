// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One status line that long command-line work keeps rewriting in place on a
// terminal: how much is done of the whole, how fast it goes and how long the rest
// will take. Where the stream is no terminal (a file, a pipe, a test's log) the
// caller asks for no line at all, so logs hold only what happened.
#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace skid {

// "120/1800 frames  28.3 frames/s  1:00 left"; the rate and the time left are
// left out until there is a rate to tell (nothing done yet, or no time passed).
std::string progressText(int done, int total, const std::string& unit, double elapsedSeconds);

// "0:07", "12:34", "1:02:03": whole seconds, rounded up so that the last second
// still shows.
std::string clockText(double seconds);

class ProgressLine {
 public:
  // Writes nothing at all unless shown.
  ProgressLine(std::FILE* stream, bool shown) : stream_(stream), shown_(shown) {}
  ~ProgressLine() { clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Starts the clock for total steps of unit ("frames", "files").
  void start(int total, std::string unit);
  // Rewrites the line a few times a second, and always for the last step: a
  // terminal that redraws on every frame would slow the work it reports.
  void update(int done);
  // Takes the line away, so that a message or the summary starts on a clean line.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* stream_;
  bool shown_;
  bool drawn_ = false;
  int total_ = 0;
  std::string unit_;
  Clock::time_point started_;
  Clock::time_point lastDrawn_;
};

}  // namespace skid
