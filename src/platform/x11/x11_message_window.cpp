// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/x11/x11_message_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <vector>

#include "platform/x11/x11_display.h"

namespace skid::platform {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

struct Layout {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  XRectangle button{};
};

Layout layOut(const XFontStruct& font, const std::vector<std::string>& lines) {
  Layout layout;
  layout.lineHeight = font.ascent + font.descent + 2;
  int widest = kButtonWidth;
  for (const std::string& line : lines)
    widest = std::max(widest, XTextWidth(const_cast<XFontStruct*>(&font), line.data(), static_cast<int>(line.size())));
  layout.width = std::max(widest + 2 * kMargin, 260);
  const int textHeight = layout.lineHeight * static_cast<int>(lines.size());
  layout.height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
  layout.button = XRectangle{static_cast<short>((layout.width - kButtonWidth) / 2),
                             static_cast<short>(layout.height - kMargin - kButtonHeight), kButtonWidth, kButtonHeight};
  return layout;
}

void draw(Display* display, Window window, GC gc, const XFontStruct& font, const Layout& layout,
          const std::vector<std::string>& lines) {
  XClearWindow(display, window);
  int y = kMargin + font.ascent;
  for (const std::string& line : lines) {
    XDrawString(display, window, gc, kMargin, y, line.data(), static_cast<int>(line.size()));
    y += layout.lineHeight;
  }
  const XRectangle& button = layout.button;
  XDrawRectangle(display, window, gc, button.x, button.y, button.width, button.height);
  const char* label = "OK";
  const int labelWidth = XTextWidth(const_cast<XFontStruct*>(&font), label, 2);
  XDrawString(display, window, gc, button.x + (button.width - labelWidth) / 2,
              button.y + (button.height + font.ascent - font.descent) / 2, label, 2);
}

bool inside(const XRectangle& box, int x, int y) {
  return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

bool answers(XEvent& event, const Layout& layout, Atom closeRequest) {
  switch (event.type) {
    case KeyPress: {
      const KeySym symbol = XLookupKeysym(&event.xkey, 0);
      return symbol == XK_Return || symbol == XK_KP_Enter || symbol == XK_Escape || symbol == XK_space;
    }
    case ButtonRelease: return inside(layout.button, event.xbutton.x, event.xbutton.y);
    case ClientMessage: return static_cast<Atom>(event.xclient.data.l[0]) == closeRequest;
    default: return false;
  }
}

void markAsDialog(Display* display, Window window) {
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                  1);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&above),
                  1);
}

}  // namespace

bool showX11MessageWindow(const std::string& displayName, std::string_view text, std::string_view caption) {
  X11Display connection(displayName);
  if (!connection.connected()) return false;
  Display* display = connection.get();
  XFontStruct* font = XLoadQueryFont(display, "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1");
  if (font == nullptr) font = XLoadQueryFont(display, "fixed");
  if (font == nullptr) return false;

  const std::vector<std::string> lines = splitLines(text);
  const Layout layout = layOut(*font, lines);
  const int screen = DefaultScreen(display);
  const int x = (DisplayWidth(display, screen) - layout.width) / 2;
  const int y = (DisplayHeight(display, screen) - layout.height) / 2;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = WhitePixel(display, screen);
  attributes.event_mask = ExposureMask | KeyPressMask | ButtonReleaseMask;
  const Window window = XCreateWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(layout.width),
                                      static_cast<unsigned>(layout.height), 0, CopyFromParent, InputOutput,
                                      CopyFromParent, CWBackPixel | CWEventMask, &attributes);
  const std::string title(caption);
  XStoreName(display, window, title.c_str());
  XSizeHints hints{};
  hints.flags = USPosition | PMinSize | PMaxSize;
  hints.x = x;
  hints.y = y;
  hints.min_width = hints.max_width = layout.width;
  hints.min_height = hints.max_height = layout.height;
  XSetWMNormalHints(display, window, &hints);
  Atom closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &closeRequest, 1);
  markAsDialog(display, window);

  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetFont(display, gc, font->fid);
  XSetForeground(display, gc, BlackPixel(display, screen));
  XMapRaised(display, window);
  // Without a window manager nobody gives the new window the keyboard.
  XSync(display, False);
  {
    XErrorTrap trap(display);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
  }

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0) draw(display, window, gc, *font, layout, lines);
    if (event.type == MapNotify || event.type == VisibilityNotify) continue;
    if (answers(event, layout, closeRequest)) break;
  }
  XFreeGC(display, gc);
  XFreeFont(display, font);
  XDestroyWindow(display, window);
  return true;
}

}  // namespace skid::platform
