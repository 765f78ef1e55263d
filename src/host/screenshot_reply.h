// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// KWin's screenshot service writes the screen's pixels into a pipe and answers
// with what it wrote: the kind of image, its size, the bytes per row and the
// pixel format as Qt numbers its image formats. Everything in the answer comes
// from another process, so nothing in it is trusted before it is checked
// against our limits and against the bytes that actually came.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/raw_screen_pixels.h"

namespace skid {

// The answer's entries the grab needs; an entry that is missing or of another
// type than the service documents stays empty.
struct ScreenshotReply {
  std::optional<std::string> type;
  std::optional<std::uint32_t> width;
  std::optional<std::uint32_t> height;
  std::optional<std::uint32_t> stride;
  std::optional<std::uint32_t> format;
};

// The most bytes a screenshot may take: the largest screen we accept, 16384
// pixels a side, at four bytes a pixel. More from the pipe is refused.
inline constexpr std::size_t kMaxScreenshotBytes = std::size_t{16384} * 16384 * 4;

// Where each colour lies in the Qt image format numbered code; nothing for the
// formats a screen is never given in (indexed, alpha-only, grey, 64-bit).
std::optional<RawPixelOrder> qtImageOrder(std::uint32_t code);

// The layout the answer describes; nothing when an entry is missing, the image
// is not "raw", the format unknown or a size beyond our limits.
std::optional<RawScreenLayout> screenshotLayout(const ScreenshotReply& reply);

// The screen picture from the answer and the bytes read from the pipe; nothing
// when the answer is unusable or the pipe brought fewer bytes than it promised.
std::optional<ScreenPixels> screenshotPixels(const ScreenshotReply& reply, const std::vector<std::uint8_t>& bytes);

}  // namespace skid
