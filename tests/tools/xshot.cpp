// skidplane-xshot: what the test scripts and the screenshot script need of an X
// display and nothing more: paint the root window a colour, and write the screen
// (or one window) to a PNG file with a few figures about its pixels.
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
    "       skidplane-xshot shot FILE.png [--window ID] [--like RRGGBB]\n"
    "shot prints 'lit P' (percent of pixels that are not black) and, with --like,\n"
    "'like P' (percent of pixels of about the hue of RRGGBB).\n";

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
  return std::abs(a.red / peakA - b.red / peakB) < tolerance && std::abs(a.green / peakA - b.green / peakB) < tolerance &&
         std::abs(a.blue / peakA - b.blue / peakB) < tolerance;
}

int fillRoot(Display* display, const std::string& text) {
  Colour colour;
  if (!parseColour(text, colour)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const int screen = DefaultScreen(display);
  XColor exact{};
  exact.red = static_cast<unsigned short>(colour.red * 257);
  exact.green = static_cast<unsigned short>(colour.green * 257);
  exact.blue = static_cast<unsigned short>(colour.blue * 257);
  exact.flags = DoRed | DoGreen | DoBlue;
  XAllocColor(display, DefaultColormap(display, screen), &exact);
  const Window root = RootWindow(display, screen);
  XSetWindowBackground(display, root, exact.pixel);
  XClearWindow(display, root);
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
  auto pixels = skid::platform::readDrawable(display, window, 0, 0, attributes.width, attributes.height);
  if (!pixels) {
    std::fprintf(stderr, "skidplane-xshot: cannot read the window\n");
    return 1;
  }
  // writePng takes RGBA bottom row first.
  const int width = pixels->width;
  const int height = pixels->height;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::size_t lit = 0;
  std::size_t alike = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* from = &pixels->bytes[(static_cast<std::size_t>(y) * width + x) * 4];
      std::uint8_t* to = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 255;
      if (std::max({from[0], from[1], from[2]}) > 16) ++lit;
      if (compare && sameHue({double(from[2]), double(from[1]), double(from[0])}, like)) ++alike;
    }
  }
  if (!skid::platform::writePng(file, rgba, width, height)) {
    std::fprintf(stderr, "skidplane-xshot: cannot write %s\n", file.c_str());
    return 1;
  }
  const double count = static_cast<double>(width) * height;
  std::printf("lit %.1f\n", 100.0 * static_cast<double>(lit) / count);
  if (compare) std::printf("like %.1f\n", 100.0 * static_cast<double>(alike) / count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  skid::platform::X11Display display;
  if (!display.connected()) {
    std::fprintf(stderr, "skidplane-xshot: cannot open the display\n");
    return 1;
  }
  if (arguments[0] == "fill-root") return fillRoot(display.get(), arguments[1]);
  if (arguments[0] == "shot") return shot(display.get(), {arguments.begin() + 1, arguments.end()});
  std::fputs(kUsage, stderr);
  return 2;
}
