// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen as it was when the saver started. Run on its own, the saver reads
// the root window before its own window covers it. Run by XScreenSaver, the
// screen is already covered; the daemon leaves its grab of the desktop as a
// pixmap in the "_SCREENSAVER_SCREENSHOT" property of the window it hands over.
#pragma once
#include <X11/Xlib.h>

#include <memory>
#include <optional>

#include "host/captured_screen_source.h"
#include "platform/seam/saver_window.h"
#include "platform/x11/x11_image.h"

namespace skid::platform {

class X11ScreenSource final : public CapturedScreenSource {
 public:
  // primary: the primary monitor in root coordinates. handedWindow: the window
  // given by XScreenSaver or another host, 0 when we made our own. rootIsCovered:
  // the root already shows the saver, so only the screenshot property will do.
  X11ScreenSource(Display* display, int screen, Area primary, Window handedWindow, bool rootIsCovered);
  ~X11ScreenSource() override;

 private:
  std::optional<PixelRows> capture() override;
  void releaseCapture() override { picture_.reset(); }

  Display* display_;
  int screen_;
  Area primary_;
  Window handedWindow_;
  bool rootIsCovered_;
  std::unique_ptr<DrawableImage> picture_;
};

}  // namespace skid::platform
