#include "platform/x11/x11_image.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstring>

#include "platform/x11/x11_display.h"

namespace skid::platform {
namespace {

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const unsigned long maximum = mask >> std::countr_zero(mask);
  return static_cast<std::uint8_t>(value * 255 / maximum);
}

bool isPlainBgrx(const XImage& image) {
  return image.bits_per_pixel == 32 && image.byte_order == LSBFirst && image.red_mask == 0xff0000 &&
         image.green_mask == 0xff00 && image.blue_mask == 0xff;
}

ScreenPixels toPixels(XImage& image) {
  ScreenPixels pixels;
  pixels.width = image.width;
  pixels.height = image.height;
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  pixels.bytes.resize(row * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* to = pixels.bytes.data() + static_cast<std::size_t>(y) * row;
    if (isPlainBgrx(image)) {
      std::memcpy(to, image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line, row);
      continue;
    }
    for (int x = 0; x < image.width; ++x, to += 4) {
      const unsigned long pixel = XGetPixel(&image, x, y);
      to[0] = channel(pixel, image.blue_mask);
      to[1] = channel(pixel, image.green_mask);
      to[2] = channel(pixel, image.red_mask);
      to[3] = 255;
    }
  }
  return pixels;
}

}  // namespace

std::optional<ScreenPixels> readDrawable(Display* display, Drawable drawable, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  XErrorTrap trap(display);
  XImage* image = XGetImage(display, drawable, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (trap.failed() || image == nullptr) {
    if (image != nullptr) XDestroyImage(image);
    return std::nullopt;
  }
  // A pixmap has no visual, so its image comes without colour masks; one of the
  // screen's depth holds its pixels as the screen's own visual does.
  if (image->red_mask == 0 && image->green_mask == 0 && image->blue_mask == 0) {
    const int screen = DefaultScreen(display);
    const Visual* visual = DefaultVisual(display, screen);
    if (image->depth == DefaultDepth(display, screen)) {
      image->red_mask = visual->red_mask;
      image->green_mask = visual->green_mask;
      image->blue_mask = visual->blue_mask;
    }
  }
  ScreenPixels pixels = toPixels(*image);
  XDestroyImage(image);
  return pixels;
}

}  // namespace skid::platform
