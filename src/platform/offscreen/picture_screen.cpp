// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/offscreen/picture_screen.h"

#include <cstdint>

#include "host/screen_stretch.h"

namespace skid::platform {
namespace {

struct Window {
  // Position and size as fractions of the screen; title bar and body colours.
  float left, top, right, bottom;
  std::uint8_t title[3];
  std::uint8_t body[3];
};

// Back to front.
constexpr Window kWindows[] = {
    {0.08f, 0.10f, 0.46f, 0.62f, {52, 101, 164}, {246, 245, 244}},
    {0.38f, 0.22f, 0.80f, 0.78f, {204, 0, 0}, {255, 255, 255}},
    {0.62f, 0.08f, 0.94f, 0.40f, {78, 154, 6}, {238, 238, 236}},
};

void set(std::uint8_t rgb[3], std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  rgb[0] = r;
  rgb[1] = g;
  rgb[2] = b;
}

void copy(std::uint8_t rgb[3], const std::uint8_t from[3]) { set(rgb, from[0], from[1], from[2]); }

}  // namespace

void testCardColour(int x, int y, int width, int height, std::uint8_t rgb[3]) {
  const float u = (x + 0.5f) / static_cast<float>(width);
  const float v = (y + 0.5f) / static_cast<float>(height);
  // A teal desktop darkening toward the bottom, with a grid every 64 pixels.
  set(rgb, static_cast<std::uint8_t>(20 + 30 * u), static_cast<std::uint8_t>(110 - 50 * v),
      static_cast<std::uint8_t>(130 - 40 * v));
  if (x % 64 == 0 || y % 64 == 0) set(rgb, 230, 230, 230);
  // A task bar along the bottom with a start button at its left end.
  const int bar = height / 18 + 1;
  if (y >= height - bar) {
    set(rgb, 40, 40, 48);
    if (x < bar * 3 && y > height - bar + 2) set(rgb, 250, 190, 40);
  }
  for (const Window& window : kWindows) {
    int left = static_cast<int>(window.left * width), right = static_cast<int>(window.right * width);
    int top = static_cast<int>(window.top * height), bottom = static_cast<int>(window.bottom * height);
    if (x < left || x >= right || y < top || y >= bottom) continue;
    const int titleBar = (bottom - top) / 10 + 1;
    if (x == left || x == right - 1 || y == bottom - 1) {
      set(rgb, 20, 20, 20);
    } else if (y < top + titleBar) {
      copy(rgb, window.title);
    } else {
      copy(rgb, window.body);
      // A few lines of "text" of uneven length in the body.
      const int inBody = y - top - titleBar - 12;
      const int line = inBody / 18;
      const int lineEnd = right - 12 - (line * 7 % 5) * (right - left) / 10;
      if (inBody >= 0 && line < 8 && inBody % 18 < 5 && x > left + 12 && x < lineEnd) set(rgb, 120, 120, 130);
    }
  }
}

PictureScreen::PictureScreen(int width, int height) : width_(width), height_(height) {}

PictureScreen::PictureScreen(const std::string& path, int width, int height)
    : picture_(Picture::openFile(path, 0, 0, &refusal_)) {
  if (!picture_) return;
  width_ = width > 0 ? width : picture_->width();
  height_ = height > 0 ? height : picture_->height();
}

PictureScreen::~PictureScreen() = default;

bool PictureScreen::screenSize(int& width, int& height) {
  width = width_;
  height = height_;
  return valid();
}

bool PictureScreen::grab(int width, int height, std::vector<std::uint8_t>& pixels) {
  if (!valid() || width <= 0 || height <= 0) return false;
  if (picture_) {
    // The decoder scales the picture itself; only the layout is the texture's.
    std::vector<std::uint8_t> rendered;
    if (!picture_->render(width, height, rendered)) return false;
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 4;
    stretchToTexture(PixelRows{width, height, -row, rendered.data() + (height - 1) * row}, width, height, pixels);
    return true;
  }
  if (static_cast<std::int64_t>(width) * height > kLargestPicturePixels ||
      static_cast<std::int64_t>(width_) * height_ > kLargestPicturePixels)
    return false;
  // Kept only until the texture is made from it: at 8K x 8K the card alone is
  // 256 MB, as a real screen's copy would be.
  if (card_.empty()) paintTestCard();
  stretchToTexture(PixelRows{width_, height_, static_cast<std::ptrdiff_t>(width_) * 4, card_.data()}, width, height,
                   pixels);
  return true;
}

void PictureScreen::releasePicture() { std::vector<std::uint8_t>().swap(card_); }

// The test card as the screen shows it: B, G, R, x, top row first.
void PictureScreen::paintTestCard() {
  std::vector<std::uint8_t> card(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  std::uint8_t* out = card.data();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x, out += 4) {
      std::uint8_t rgb[3];
      testCardColour(x, y, width_, height_, rgb);
      out[0] = rgb[2];
      out[1] = rgb[1];
      out[2] = rgb[0];
      out[3] = 0;
    }
  }
  card_ = std::move(card);
}

}  // namespace skid::platform
