// One status line on a terminal that long command-line work keeps rewriting in
// place. Where the stream is no terminal (a file, a pipe, a test's log) nothing
// is written at all, so logs hold only what happened.
#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace skid::platform {

class ProgressLine {
 public:
  // Shown only when stream is a terminal and the user did not ask for quiet.
  ProgressLine(std::FILE* stream, bool quiet);
  ~ProgressLine() { clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Starts the clock for total steps of unit ("frames", "pictures").
  void start(int total, std::string unit);
  // Rewrites the line a few times a second, and always for the last step: a
  // terminal that redraws on every frame would slow the work it reports.
  void update(int done);
  // Takes the line away, so that a message or the summary starts on a clean line.
  void clear();

  bool shown() const { return shown_; }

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

}  // namespace skid::platform
