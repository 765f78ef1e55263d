// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/render_memory.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

constexpr std::int64_t kGigabyte = std::int64_t{1} << 30;

RenderOptions sized(int width, int height) {
  RenderOptions options;
  options.width = width;
  options.height = height;
  return options;
}

TEST(RenderMemory, OrdinaryRunsFitUnderTheFloorOnABusyMachine) {
  RenderOptions options = sized(1920, 1080);
  options.video = "run.mp4";
  options.animation = "run.webp";
  options.contactSheet = "sheet.png";
  EXPECT_LT(renderMemoryEstimate(options), kRenderMemoryFloor);
  EXPECT_EQ(renderMemoryProblem(options, 0), "");
}

TEST(RenderMemory, TheLargeVideoOfTheMemoryScript) {
  // tests/scripts/render_bounded_memory.sh holds the real run to this figure.
  RenderOptions options = sized(2304, 2304);
  options.video = "large.mp4";
  EXPECT_EQ(renderMemoryEstimate(options) >> 20, 907);
}

TEST(RenderMemory, EightKIsPossibleWhereTheMemoryIsAndRefusedWithTheEstimateElsewhere) {
  RenderOptions frames = sized(8192, 8192);
  // The buffers alone, as measured: some 1.3 GB.
  EXPECT_GT(renderMemoryEstimate(frames), std::int64_t{1300} << 20);
  EXPECT_EQ(renderMemoryProblem(frames, 0), "");

  RenderOptions video = frames;
  video.video = "big.mp4";
  const std::int64_t estimate = renderMemoryEstimate(video);
  EXPECT_GT(estimate, 6 * kGigabyte);
  EXPECT_EQ(renderMemoryProblem(video, 64 * kGigabyte), "");
  EXPECT_EQ(renderMemoryProblem(video, 4 * kGigabyte),
            "frames of 8192x8192 with these outputs would need about " + std::to_string(estimate >> 20) +
                " MB of memory, more than the 4096 MB available; choose a smaller --size or --animation-size, or "
                "fewer outputs");
}

TEST(RenderMemory, TheAnimationCountsOnlyItsFramesAtItsOwnSize) {
  RenderOptions whole = sized(1280, 720);
  whole.frames = 1000;
  const std::int64_t plain = renderMemoryEstimate(whole);
  whole.animation = "a.webp";
  RenderOptions fewer = whole;
  fewer.animationEvery = 10;
  RenderOptions spans = whole;
  spans.animationSpans = {{0, 99}, {500, 5000}};  // 100 + 500 frames of the run's 1000
  RenderOptions small = whole;
  small.animationWidth = 320;
  small.animationHeight = 180;
  const auto cost = [plain](const RenderOptions& options) { return renderMemoryEstimate(options) - plain; };
  EXPECT_GT(cost(whole), cost(spans));
  EXPECT_GT(cost(spans), cost(fewer));
  EXPECT_EQ(cost(whole) - cost(spans), std::int64_t{1280} * 720 * 400 / 4);
  EXPECT_GT(cost(whole), 15 * cost(small));
}

}  // namespace
}  // namespace skid
