// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/screenshot_reply.h"

namespace skid {
namespace {

constexpr std::uint32_t kMaxSide = 16384;

struct QtFormat {
  std::uint32_t code;
  RawPixelOrder order;
};

// Qt's 32-bit formats are words, so little-endian memory holds blue first; the
// byte formats are named in memory order. Premultiplied alpha changes nothing
// on an opaque screen.
constexpr QtFormat kQtFormats[] = {
    {4, RawPixelOrder::BgrxBytes},         // RGB32
    {5, RawPixelOrder::BgrxBytes},         // ARGB32
    {6, RawPixelOrder::BgrxBytes},         // ARGB32_Premultiplied
    {7, RawPixelOrder::Rgb565Word},        // RGB16
    {13, RawPixelOrder::RgbBytes},         // RGB888
    {16, RawPixelOrder::RgbxBytes},        // RGBX8888
    {17, RawPixelOrder::RgbxBytes},        // RGBA8888
    {18, RawPixelOrder::RgbxBytes},        // RGBA8888_Premultiplied
    {19, RawPixelOrder::Xbgr2101010Word},  // BGR30
    {20, RawPixelOrder::Xbgr2101010Word},  // A2BGR30_Premultiplied
    {21, RawPixelOrder::Xrgb2101010Word},  // RGB30
    {22, RawPixelOrder::Xrgb2101010Word},  // A2RGB30_Premultiplied
    {29, RawPixelOrder::BgrBytes},         // BGR888
};

}  // namespace

std::optional<RawPixelOrder> qtImageOrder(std::uint32_t code) {
  for (const QtFormat& known : kQtFormats)
    if (known.code == code) return known.order;
  return std::nullopt;
}

std::optional<RawScreenLayout> screenshotLayout(const ScreenshotReply& reply) {
  if (reply.type != "raw" || !reply.width || !reply.height || !reply.stride || !reply.format) return std::nullopt;
  const std::optional<RawPixelOrder> order = qtImageOrder(*reply.format);
  if (!order || *reply.width == 0 || *reply.height == 0 || *reply.width > kMaxSide || *reply.height > kMaxSide ||
      *reply.stride > kMaxSide * 8)
    return std::nullopt;
  const RawScreenLayout layout{*order, static_cast<int>(*reply.width), static_cast<int>(*reply.height),
                               static_cast<int>(*reply.stride), false};
  const std::optional<std::size_t> covered = rawScreenBytes(layout);
  if (!covered || *covered > kMaxScreenshotBytes) return std::nullopt;
  return layout;
}

std::optional<ScreenPixels> screenshotPixels(const ScreenshotReply& reply, const std::vector<std::uint8_t>& bytes) {
  const std::optional<RawScreenLayout> layout = screenshotLayout(reply);
  if (!layout) return std::nullopt;
  return toScreenPixels(*layout, bytes.data(), bytes.size());
}

}  // namespace skid
