#include "core/progress_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace skid {
namespace {

TEST(ProgressText, TellsDoneOfTotalThenRateAndTimeLeftOnceThereIsARate) {
  const struct {
    int done;
    int total;
    double elapsed;
    const char* text;
  } cases[] = {
      {0, 90, 0.0, "0/90 frames"},
      {5, 90, 0.0, "5/90 frames"},  // no time has passed: no rate to tell
      {30, 90, 1.0, "30/90 frames  30.0 frames/s  0:02 left"},
      {1, 1800, 0.5, "1/1800 frames  2.0 frames/s  15:00 left"},
      {90, 90, 3.0, "90/90 frames  30.0 frames/s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(progressText(c.done, c.total, "frames", c.elapsed), c.text);
  }
}

TEST(ProgressText, ClockRoundsUpToWholeSecondsAndStaysSaneForWildFigures) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.0, "0:00"},
      {0.2, "0:01"},
      {59.5, "1:00"},
      {3600.0, "1:00:00"},
      {3725.0, "1:02:05"},
      {-4.0, "0:00"},
      {1e300, "99:00:00"},
      {std::numeric_limits<double>::infinity(), "99:00:00"},
      {std::nan(""), "0:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(clockText(c.seconds), c.text);
  }
}

}  // namespace
}  // namespace skid
