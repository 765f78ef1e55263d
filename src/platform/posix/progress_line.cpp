#include "platform/posix/progress_line.h"

#include <unistd.h>

#include "core/progress_text.h"

namespace skid::platform {
namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(250);
// Back to the line's start, and after the text, erase what a longer line left.
constexpr const char* kEraseToEnd = "\x1b[K";
}  // namespace

ProgressLine::ProgressLine(std::FILE* stream, bool quiet)
    : stream_(stream), shown_(!quiet && ::isatty(::fileno(stream)) == 1) {}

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

}  // namespace skid::platform
