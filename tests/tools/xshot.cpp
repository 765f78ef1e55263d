// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-xshot: what the test scripts and the screenshot script need of an X
// display and nothing more: paint the root window a colour, and write the screen
// (or one window) to a PNG file with a few figures about its pixels.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/offscreen/png_file.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_image.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-xshot fill-root RRGGBB\n"
    "       skidplane-xshot checker-root\n"
    "       skidplane-xshot fake-desktop\n"
    "       skidplane-xshot offer-screenshot WINDOW RRGGBB\n"
    "       skidplane-xshot shot FILE.png [--window ID] [--like RRGGBB]\n"
    "checker-root paints the root in black and white squares of one pixel.\n"
    "fake-desktop paints the root as a desktop with a few windows, for pictures.\n"
    "offer-screenshot leaves a pixmap of that colour in the window's\n"
    "_SCREENSAVER_SCREENSHOT property, as XScreenSaver leaves its grab of the desktop.\n"
    "shot prints 'lit P' (percent of pixels that are not black), 'corner_yellow N'\n"
    "(pure yellow pixels in the lower-left 120 x 40, where --fps writes the frame\n"
    "rate) and, with --like, 'like P' (percent of pixels of about the hue of RRGGBB).\n";

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

bool parseColour(const std::string& text, Colour& colour) {
  if (text.size() != 6) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 16);
  if (*end != '\0') return false;
  colour = {static_cast<double>((value >> 16) & 255), static_cast<double>((value >> 8) & 255),
            static_cast<double>(value & 255)};
  return true;
}

// Lighting darkens a picture but keeps its hue: compare colours scaled so that
// their brightest channel is 1.
bool sameHue(const Colour& a, const Colour& b) {
  const double peakA = std::max({a.red, a.green, a.blue});
  const double peakB = std::max({b.red, b.green, b.blue});
  if (peakA < 24 || peakB <= 0) return false;
  const double tolerance = 0.2;
  return std::abs(a.red / peakA - b.red / peakB) < tolerance &&
         std::abs(a.green / peakA - b.green / peakB) < tolerance &&
         std::abs(a.blue / peakA - b.blue / peakB) < tolerance;
}

bool allocate(Display* display, const std::string& text, unsigned long& pixel) {
  Colour colour;
  if (!parseColour(text, colour)) return false;
  XColor exact{};
  exact.red = static_cast<unsigned short>(colour.red * 257);
  exact.green = static_cast<unsigned short>(colour.green * 257);
  exact.blue = static_cast<unsigned short>(colour.blue * 257);
  exact.flags = DoRed | DoGreen | DoBlue;
  if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &exact)) return false;
  pixel = exact.pixel;
  return true;
}

int fillRoot(Display* display, const std::string& text) {
  unsigned long pixel = 0;
  if (!allocate(display, text, pixel)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const Window root = RootWindow(display, DefaultScreen(display));
  XSetWindowBackground(display, root, pixel);
  XClearWindow(display, root);
  XSync(display, False);
  return 0;
}

// The finest detail a screen can show, to tell a grab at full resolution from
// one of a smaller, scaled screen.
int checkerRoot(Display* display) {
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const Pixmap tile = XCreatePixmap(display, root, 2, 2, static_cast<unsigned>(DefaultDepth(display, screen)));
  GC gc = XCreateGC(display, tile, 0, nullptr);
  XSetForeground(display, gc, BlackPixel(display, screen));
  XFillRectangle(display, tile, gc, 0, 0, 2, 2);
  XSetForeground(display, gc, WhitePixel(display, screen));
  XDrawPoint(display, tile, gc, 0, 0);
  XDrawPoint(display, tile, gc, 1, 1);
  XFreeGC(display, gc);
  XSetWindowBackgroundPixmap(display, root, tile);
  XFreePixmap(display, tile);
  XClearWindow(display, root);
  XSync(display, False);
  return 0;
}

// A desktop to grab: a sky-blue gradient and a few windows with title bars.
int fakeDesktop(Display* display) {
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const unsigned width = static_cast<unsigned>(DisplayWidth(display, screen));
  const unsigned height = static_cast<unsigned>(DisplayHeight(display, screen));
  const Pixmap desktop =
      XCreatePixmap(display, root, width, height, static_cast<unsigned>(DefaultDepth(display, screen)));
  GC gc = XCreateGC(display, desktop, 0, nullptr);
  char colour[16];
  for (unsigned y = 0; y < height; y += 4) {
    const unsigned shade = 40 + 120 * y / height;
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", 20, shade / 2 + 40, shade + 60);
    unsigned long pixel = 0;
    if (allocate(display, colour, pixel)) XSetForeground(display, gc, pixel);
    XFillRectangle(display, desktop, gc, 0, static_cast<int>(y), width, 4);
  }
  struct Box {
    double x, y, w, h;
    const char* body;
    const char* title;
  };
  const Box windows[] = {{0.08, 0.10, 0.38, 0.42, "f4f1e8", "c0392b"},
                         {0.52, 0.18, 0.36, 0.30, "fdfdfd", "2c3e50"},
                         {0.30, 0.58, 0.42, 0.30, "fff4d6", "27ae60"}};
  for (const Box& box : windows) {
    const int x = static_cast<int>(box.x * width);
    const int y = static_cast<int>(box.y * height);
    const unsigned w = static_cast<unsigned>(box.w * width);
    const unsigned h = static_cast<unsigned>(box.h * height);
    unsigned long pixel = 0;
    if (allocate(display, box.body, pixel)) XSetForeground(display, gc, pixel);
    XFillRectangle(display, desktop, gc, x, y, w, h);
    if (allocate(display, box.title, pixel)) XSetForeground(display, gc, pixel);
    XFillRectangle(display, desktop, gc, x, y, w, h / 9);
  }
  XFreeGC(display, gc);
  XSetWindowBackgroundPixmap(display, root, desktop);
  XClearWindow(display, root);
  XSetCloseDownMode(display, RetainPermanent);
  XSync(display, False);
  return 0;
}

int offerScreenshot(Display* display, const std::string& windowText, const std::string& colourText) {
  const Window window = std::strtoul(windowText.c_str(), nullptr, 0);
  unsigned long pixel = 0;
  XWindowAttributes attributes{};
  if (!allocate(display, colourText, pixel) || !XGetWindowAttributes(display, window, &attributes)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const Pixmap pixmap =
      XCreatePixmap(display, window, static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height),
                    static_cast<unsigned>(attributes.depth));
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XSetForeground(display, gc, pixel);
  XFillRectangle(display, pixmap, gc, 0, 0, static_cast<unsigned>(attributes.width),
                 static_cast<unsigned>(attributes.height));
  XFreeGC(display, gc);
  const Atom property = XInternAtom(display, "_SCREENSAVER_SCREENSHOT", False);
  XChangeProperty(display, window, property, XA_PIXMAP, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pixmap), 1);
  // The pixmap outlives this program, as the daemon's outlives its grab.
  XSetCloseDownMode(display, RetainPermanent);
  XSync(display, False);
  return 0;
}

int shot(Display* display, const std::vector<std::string>& arguments) {
  std::string file;
  Window window = RootWindow(display, DefaultScreen(display));
  Colour like;
  bool compare = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--window" && i + 1 < arguments.size()) {
      window = std::strtoul(arguments[++i].c_str(), nullptr, 0);
    } else if (arguments[i] == "--like" && i + 1 < arguments.size() && parseColour(arguments[i + 1], like)) {
      compare = true;
      ++i;
    } else if (file.empty()) {
      file = arguments[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  XWindowAttributes attributes{};
  if (file.empty() || !XGetWindowAttributes(display, window, &attributes)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  auto image = skid::platform::DrawableImage::read(display, window, 0, 0, attributes.width, attributes.height);
  if (!image) {
    std::fprintf(stderr, "skidplane-xshot: cannot read the window\n");
    return 1;
  }
  // writePng takes RGBA bottom row first, as the ground texture is laid out.
  const int width = image->pixels().width;
  const int height = image->pixels().height;
  std::vector<std::uint8_t> rgba;
  skid::stretchToTexture(image->pixels(), width, height, rgba);
  std::size_t lit = 0;
  std::size_t alike = 0;
  std::size_t cornerYellow = 0;
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    const std::uint8_t* pixel = &rgba[at];
    if (std::max({pixel[0], pixel[1], pixel[2]}) > 16) ++lit;
    if (compare && sameHue({double(pixel[0]), double(pixel[1]), double(pixel[2])}, like)) ++alike;
    const std::size_t index = at / 4;
    const bool inCorner = index % static_cast<std::size_t>(width) < 120 && index / static_cast<std::size_t>(width) < 40;
    if (inCorner && pixel[0] >= 240 && pixel[1] >= 240 && pixel[2] <= 30) ++cornerYellow;
  }
  if (!skid::platform::writePng(file, rgba, width, height)) {
    std::fprintf(stderr, "skidplane-xshot: cannot write %s\n", file.c_str());
    return 1;
  }
  const double count = static_cast<double>(width) * height;
  std::printf("lit %.1f\n", 100.0 * static_cast<double>(lit) / count);
  std::printf("corner_yellow %zu\n", cornerYellow);
  if (compare) std::printf("like %.1f\n", 100.0 * static_cast<double>(alike) / count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  skid::platform::X11Display display;
  if (!display.connected()) {
    std::fprintf(stderr, "skidplane-xshot: cannot open the display\n");
    return 1;
  }
  if (arguments[0] == "fake-desktop") return fakeDesktop(display.get());
  if (arguments[0] == "checker-root") return checkerRoot(display.get());
  if (arguments[0] == "fill-root" && arguments.size() == 2) return fillRoot(display.get(), arguments[1]);
  if (arguments[0] == "offer-screenshot" && arguments.size() == 3)
    return offerScreenshot(display.get(), arguments[1], arguments[2]);
  if (arguments[0] == "shot") return shot(display.get(), {arguments.begin() + 1, arguments.end()});
  std::fputs(kUsage, stderr);
  return 2;
}
