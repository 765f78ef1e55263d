// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/screencopy.h"

#include <vector>

#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/shm_pixels.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

namespace skid::platform {
namespace {

constexpr int kCopyTimeoutMs = 2000;

struct CopyState {
  std::vector<ShmLayout> offered;
  bool offersDone = false;
  bool bottomFirst = false;
  bool ready = false;
  bool failed = false;
};

void offerBuffer(void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width, std::uint32_t height,
                 std::uint32_t stride) {
  auto* state = static_cast<CopyState*>(data);
  // A hostile size must not make us ask for gigabytes.
  if (width == 0 || height == 0 || width > 16384 || height > 16384 || stride > 16384 * 8) return;
  state->offered.push_back(
      {format, static_cast<int>(width), static_cast<int>(height), static_cast<int>(stride), false});
}
void copyFlags(void* data, zwlr_screencopy_frame_v1*, std::uint32_t flags) {
  static_cast<CopyState*>(data)->bottomFirst = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}
void copyReady(void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {
  static_cast<CopyState*>(data)->ready = true;
}
void copyFailed(void* data, zwlr_screencopy_frame_v1*) { static_cast<CopyState*>(data)->failed = true; }
void copyDamage(void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void offerDmabuf(void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {}
void offersDone(void* data, zwlr_screencopy_frame_v1*) { static_cast<CopyState*>(data)->offersDone = true; }

const zwlr_screencopy_frame_v1_listener kFrameListener = {offerBuffer, copyFlags,   copyReady, copyFailed,
                                                          copyDamage,  offerDmabuf, offersDone};

}  // namespace

std::optional<ScreenPixels> copyOutput(WaylandClient& client, const WaylandOutput& output) {
  if (client.screencopy() == nullptr || client.shm() == nullptr) return std::nullopt;
  CopyState state;
  zwlr_screencopy_frame_v1* frame = zwlr_screencopy_manager_v1_capture_output(client.screencopy(), 0, output.output);
  zwlr_screencopy_frame_v1_add_listener(frame, &kFrameListener, &state);
  // Before version 3 the offers come at once, so one round trip has them all.
  const bool offersKnown = client.screencopyVersion() >= 3
                               ? client.dispatchUntil([&] { return state.offersDone || state.failed; }, kCopyTimeoutMs)
                               : client.roundtrip(kCopyTimeoutMs);
  std::optional<ScreenPixels> pixels;
  const ShmLayout* chosen = nullptr;
  for (const ShmLayout& layout : state.offered)
    if (chosen == nullptr && readableShmFormat(layout.format)) chosen = &layout;
  ShmBuffer buffer;
  if (offersKnown && !state.failed && chosen != nullptr &&
      buffer.create(client.shm(), chosen->width, chosen->height, chosen->stride, chosen->format)) {
    zwlr_screencopy_frame_v1_copy(frame, buffer.buffer());
    if (client.dispatchUntil([&] { return state.ready || state.failed; }, kCopyTimeoutMs) && state.ready) {
      ShmLayout layout = *chosen;
      layout.bottomFirst = state.bottomFirst;
      pixels = toScreenPixels(layout, buffer.bytes(), buffer.size());
    }
  }
  zwlr_screencopy_frame_v1_destroy(frame);
  return pixels;
}

}  // namespace skid::platform
