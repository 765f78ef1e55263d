// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/shm_pixels.h"

#include <wayland-client-protocol.h>

namespace skid::platform {
namespace {

// Formats are named by their bits in a little-endian word; what matters here is
// where each colour lies in memory.
struct ShmOrder {
  std::uint32_t format;
  RawPixelOrder order;
};

constexpr ShmOrder kOrders[] = {
    {WL_SHM_FORMAT_ARGB8888, RawPixelOrder::BgrxBytes},
    {WL_SHM_FORMAT_XRGB8888, RawPixelOrder::BgrxBytes},
    {WL_SHM_FORMAT_ABGR8888, RawPixelOrder::RgbxBytes},
    {WL_SHM_FORMAT_XBGR8888, RawPixelOrder::RgbxBytes},
    {WL_SHM_FORMAT_RGBA8888, RawPixelOrder::XbgrBytes},
    {WL_SHM_FORMAT_RGBX8888, RawPixelOrder::XbgrBytes},
    {WL_SHM_FORMAT_BGRA8888, RawPixelOrder::XrgbBytes},
    {WL_SHM_FORMAT_BGRX8888, RawPixelOrder::XrgbBytes},
    {WL_SHM_FORMAT_RGB888, RawPixelOrder::BgrBytes},
    {WL_SHM_FORMAT_BGR888, RawPixelOrder::RgbBytes},
    {WL_SHM_FORMAT_RGB565, RawPixelOrder::Rgb565Word},
    {WL_SHM_FORMAT_XRGB2101010, RawPixelOrder::Xrgb2101010Word},
    {WL_SHM_FORMAT_ARGB2101010, RawPixelOrder::Xrgb2101010Word},
    {WL_SHM_FORMAT_XBGR2101010, RawPixelOrder::Xbgr2101010Word},
    {WL_SHM_FORMAT_ABGR2101010, RawPixelOrder::Xbgr2101010Word},
};

const ShmOrder* orderOf(std::uint32_t format) {
  for (const ShmOrder& known : kOrders)
    if (known.format == format) return &known;
  return nullptr;
}

}  // namespace

bool readableShmFormat(std::uint32_t format) { return orderOf(format) != nullptr; }

std::optional<ScreenPixels> toScreenPixels(const ShmLayout& layout, const std::uint8_t* bytes, std::size_t size) {
  const ShmOrder* known = orderOf(layout.format);
  if (known == nullptr) return std::nullopt;
  return skid::toScreenPixels({known->order, layout.width, layout.height, layout.stride, layout.bottomFirst}, bytes,
                              size);
}

}  // namespace skid::platform
