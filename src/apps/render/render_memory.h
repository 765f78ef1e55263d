// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a render holds in memory at its peak, from its options alone, so that a
// size the machine cannot hold is refused before the first frame instead of
// swapping or being killed halfway.
#pragma once
#include <cstdint>
#include <string>

#include "apps/render/render_options.h"
#include "platform/media/video_file.h"

namespace skid {

// The limit is never below this, so that a busy machine still renders the
// ordinary sizes.
inline constexpr std::int64_t kRenderMemoryFloor = std::int64_t{2} << 30;

// The peak in bytes: the OpenGL frame and depth buffers, the screen grab and its
// texture, the video encoder's frames, the animation encoder's canvases and the
// frames it keeps until the end, the contact sheet's row of cells.
std::int64_t renderMemoryEstimate(const RenderOptions& options);

// Why the run is refused (empty when it fits): its estimate above the limit,
// which is the larger of the memory available and kRenderMemoryFloor.
std::string renderMemoryProblem(const RenderOptions& options, std::int64_t availableBytes);

}  // namespace skid
