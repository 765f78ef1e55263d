// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/progress_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
      {0.0, "0:00"},          {0.2, "0:01"},
      {59.5, "1:00"},         {3600.0, "1:00:00"},
      {3725.0, "1:02:05"},    {-4.0, "0:00"},
      {1e300, "99:00:00"},    {std::numeric_limits<double>::infinity(), "99:00:00"},
      {std::nan(""), "0:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(clockText(c.seconds), c.text);
  }
}

std::string linesWritten(bool shown) {
  std::FILE* stream = std::tmpfile();
  {
    ProgressLine line(stream, shown);
    line.start(3, "files");
    for (int done = 1; done <= 3; ++done) line.update(done);
  }  // the line goes with its owner
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
  std::fclose(stream);
  return text;
}

TEST(ProgressLine, DrawsTheFirstStepAndTheLastInPlaceSkipsTheOnesBetweenAndErasesItself) {
  const std::string text = linesWritten(true);
  EXPECT_EQ(text.rfind("\r1/3 files", 0), 0u) << text;
  EXPECT_EQ(text.find("2/3"), std::string::npos) << text;
  EXPECT_NE(text.find("\r3/3 files  "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\x1b[K\r\x1b[K")) << text;
  EXPECT_EQ(text.find('\n'), std::string::npos) << text;
}

TEST(ProgressLine, WritesNothingWhereNoOneWatches) { EXPECT_EQ(linesWritten(false), ""); }

}  // namespace
}  // namespace skid
