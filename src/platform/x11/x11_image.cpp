// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <optional>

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

struct DrawableShape {
  int depth = 0;
  bool ofScreenDepth = false;
};

std::optional<DrawableShape> shapeOf(Display* display, Drawable drawable) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  XErrorTrap trap(display);
  const Status status = XGetGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth);
  if (trap.failed() || status == 0) return std::nullopt;
  return DrawableShape{static_cast<int>(depth),
                       static_cast<int>(depth) == DefaultDepth(display, DefaultScreen(display))};
}

// The rectangle through a shared memory segment; nothing (and nothing left
// behind) when the server cannot share memory with us.
XImage* readShared(Display* display, Drawable drawable, int x, int y, int width, int height, XShmSegmentInfo& segment) {
  if (!XShmQueryExtension(display)) return nullptr;
  const int screen = DefaultScreen(display);
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                      ZPixmap, nullptr, &segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image == nullptr) return nullptr;
  segment.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height),
             IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    XDestroyImage(image);
    return nullptr;
  }
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  // Removed now, the segment goes with the last process that detaches from it,
  // even should this one end abruptly.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  segment.readOnly = False;
  bool read = false;
  {
    XErrorTrap trap(display);
    const bool attached = XShmAttach(display, &segment) != 0;
    read = attached && XShmGetImage(display, drawable, image, x, y, AllPlanes) != 0;
    if (trap.failed()) read = false;
    if (attached && !read) {
      XShmDetach(display, &segment);
      XSync(display, False);
    }
  }
  if (!read) {
    shmdt(segment.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  return image;
}

XImage* readOverSocket(Display* display, Drawable drawable, int x, int y, int width, int height) {
  XErrorTrap trap(display);
  XImage* image = XGetImage(display, drawable, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (trap.failed() && image != nullptr) {
    XDestroyImage(image);
    return nullptr;
  }
  return image;
}

}  // namespace

std::unique_ptr<DrawableImage> DrawableImage::read(Display* display, Drawable drawable, int x, int y, int width,
                                                   int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const std::optional<DrawableShape> shape = shapeOf(display, drawable);
  if (!shape) return nullptr;
  XShmSegmentInfo segment{};
  // A shared image takes the screen's depth, so a pixmap of another depth goes
  // over the socket.
  XImage* image = shape->ofScreenDepth ? readShared(display, drawable, x, y, width, height, segment) : nullptr;
  const bool shared = image != nullptr;
  if (!shared) image = readOverSocket(display, drawable, x, y, width, height);
  if (image == nullptr) return nullptr;
  std::unique_ptr<DrawableImage> result(new DrawableImage(display, image, shared ? &segment : nullptr));
  result->takeLayout();
  return result;
}

DrawableImage::DrawableImage(Display* display, XImage* image, const XShmSegmentInfo* segment)
    : display_(display), image_(image) {
  if (segment != nullptr) {
    segment_ = *segment;
    shared_ = true;
  }
}

DrawableImage::~DrawableImage() {
  if (shared_) {
    XShmDetach(display_, &segment_);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
  }
  XDestroyImage(image_);
}

void DrawableImage::takeLayout() {
  XImage& image = *image_;
  // A pixmap has no visual, so its image comes without colour masks; one of the
  // screen's depth holds its pixels as the screen's own visual does.
  if (image.red_mask == 0 && image.green_mask == 0 && image.blue_mask == 0) {
    const int screen = DefaultScreen(display_);
    const Visual* visual = DefaultVisual(display_, screen);
    if (image.depth == DefaultDepth(display_, screen)) {
      image.red_mask = visual->red_mask;
      image.green_mask = visual->green_mask;
      image.blue_mask = visual->blue_mask;
    }
  }
  pixels_ = {image.width, image.height, image.bytes_per_line, reinterpret_cast<const std::uint8_t*>(image.data)};
  if (isPlainBgrx(image)) return;
  converted_.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  std::uint8_t* to = converted_.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x, to += 4) {
      const unsigned long pixel = XGetPixel(&image, x, y);
      to[0] = channel(pixel, image.blue_mask);
      to[1] = channel(pixel, image.green_mask);
      to[2] = channel(pixel, image.red_mask);
      to[3] = 255;
    }
  }
  pixels_ = {image.width, image.height, static_cast<std::ptrdiff_t>(image.width) * 4, converted_.data()};
}

}  // namespace skid::platform
