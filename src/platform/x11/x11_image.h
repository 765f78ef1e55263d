// Pixels of a window or pixmap, whatever the server's pixel layout.
#pragma once
#include <X11/Xlib.h>

#include <optional>

#include "platform/x11/screen_stretch.h"

namespace skid::platform {

// The rectangle as B, G, R, x bytes, top row first; nothing when the drawable is
// gone or the rectangle lies outside it.
std::optional<ScreenPixels> readDrawable(Display* display, Drawable drawable, int x, int y, int width, int height);

}  // namespace skid::platform
