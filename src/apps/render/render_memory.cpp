// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/render_memory.h"

#include <algorithm>

#include "core/power_of_two.h"

namespace skid {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

// Libraries, the data folder's packs and textures, the driver: what a
// 64 x 48 run peaks at, with room to spare.
constexpr std::int64_t kFixedBytes = 192 * kMegabyte;

// Bytes per pixel of the frame, measured with H.264 on frames of 2048 x 2048:
// about 200 with the encoder's own look-ahead and threads, 80 once bounded.
// VP9 needs less than either.
double videoBytesPerPixel(std::int64_t pixels) { return pixels > platform::kLargeVideoFramePixels ? 100.0 : 220.0; }

// Frames of the run that go into the animation.
std::int64_t animatedFrames(const RenderOptions& options) {
  const std::int64_t every = options.animationEvery;
  const auto multiplesUpTo = [every](std::int64_t last) { return last < 0 ? 0 : last / every + 1; };
  if (options.animationSpans.empty()) return multiplesUpTo(options.frames - 1LL);
  std::int64_t count = 0;
  for (const RenderOptions::FrameSpan& span : options.animationSpans) {
    const std::int64_t last = std::min<std::int64_t>(span.last, options.frames - 1LL);
    if (last >= span.first) count += multiplesUpTo(last) - multiplesUpTo(span.first - 1LL);
  }
  return count;
}

}  // namespace

std::int64_t renderMemoryEstimate(const RenderOptions& options) {
  const std::int64_t pixels = std::int64_t{options.width} * options.height;
  const std::int64_t texture = powerOfTwoAtLeast(options.width) * powerOfTwoAtLeast(options.height);
  // The frame we read back, the driver's colour buffer and a 16-bit depth
  // buffer; the test card or picture with the grab's pixels, then those pixels
  // with the texture made of them.
  std::int64_t bytes = kFixedBytes + pixels * 12 + texture * 8 + pixels * 4;
  if (!options.video.empty())
    bytes += static_cast<std::int64_t>(videoBytesPerPixel(pixels) * static_cast<double>(pixels));
  if (!options.animation.empty()) {
    const std::int64_t size =
        options.animationWidth > 0 ? std::int64_t{options.animationWidth} * options.animationHeight : pixels;
    // A few whole canvases while a frame is compared with the last, and every
    // encoded frame until the file is assembled: lossy WebP of the scene takes
    // well under a byte per pixel.
    bytes += size * 40 + size * animatedFrames(options) / 4;
  }
  if (!options.contactSheet.empty()) bytes += pixels;  // a row of thumbnails is at most a frame
  return bytes;
}

std::string renderMemoryProblem(const RenderOptions& options, std::int64_t availableBytes) {
  const std::int64_t estimate = renderMemoryEstimate(options);
  const std::int64_t limit = std::max(availableBytes, kRenderMemoryFloor);
  if (estimate <= limit) return {};
  return "frames of " + std::to_string(options.width) + "x" + std::to_string(options.height) +
         " with these outputs would need about " + std::to_string(estimate / kMegabyte) +
         " MB of memory, more than the " + std::to_string(limit / kMegabyte) +
         " MB available; choose a smaller --size or --animation-size, or fewer outputs";
}

}  // namespace skid
