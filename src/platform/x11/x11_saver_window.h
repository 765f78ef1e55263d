// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's window system on X11: the saver window (our own full-screen or
// ordinary window, the root window, or a window another program handed us), the
// GLX window inside it, the monitors, and the screen as it was.
//
// Screen coordinates here are the saver's: the primary monitor's top-left corner is
// the origin, as on Windows, so the placement code reads the same everywhere.
#pragma once
#include <X11/Xlib.h>

#include <memory>

#include "host/pointer_slack.h"
#include "platform/seam/saver_window.h"
#include "platform/x11/glx_window.h"
#include "platform/x11/x11_monitors.h"
#include "platform/x11/x11_screen_source.h"
#include "platform/x11/x11_start_input.h"

namespace skid::platform {

enum class SaverWindowKind {
  FullScreen,  // our own window over every monitor; input ends the saver
  Root,        // the (virtual) root window: XScreenSaver's --root
  Handed,      // a window another program made: a preview, XScreenSaver's window
  Ordinary,    // a window of our own on the desktop, for trying the saver out
};

struct SaverWindowPlan {
  SaverWindowKind kind = SaverWindowKind::Ordinary;
  Window handed = 0;
  // The desktop already shows the saver (XScreenSaver covered it before we started).
  bool desktopCovered = false;
  int width = 1024;  // of an ordinary window
  int height = 640;
  const char* title = "3D Skidplane";
};

class X11SaverWindow final : public SaverWindowSystem {
 public:
  X11SaverWindow(Display* display, const SaverWindowPlan& plan);
  ~X11SaverWindow() override;

  // Makes or finds the saver window; false, with a message, when a handed window
  // does not exist.
  [[nodiscard]] bool open();
  // Maps our own saver window once the first frame is drawn; a full-screen one also
  // takes the keyboard and the pointer and hides the pointer.
  void show();
  // Lets go of the keyboard and pointer and takes the full-screen window away, so a
  // message window can be seen and answered.
  void stepAside();

  Display* display() const { return display_; }
  Window saverWindow() const { return saver_; }
  SaverWindowKind kind() const { return plan_.kind; }
  const ScreenLayout& layout() const { return layout_; }
  bool syncedToDisplay() const { return gl_.syncedToDisplay(); }
  // Atom of the window manager's close request, for ordinary windows.
  Atom closeRequest() const { return deleteWindow_; }

  bool windowed() const override;
  Area saverClientRect() override;
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override;
  std::vector<MonitorInfo> monitors() override;
  Area virtualScreen() override;
  bool screenToClient(std::int32_t& x, std::int32_t& y) override;

  void prepareGl() override { gl_.prepareContext(); }
  [[nodiscard]] bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  Area glClientRect() override { return gl_.clientRect(); }
  void swapBuffers() override;
  void destroyGlWindow() override { gl_.destroy(); }

  ScreenSource& screen() override { return *screen_; }
  TimeSource& timeSource() override;
  bool inputEndsStart() override;
  // The one square the pointer must leave, from the start's first look to the end.
  PointerSlack& pointerSlack() { return pointerSlack_; }

 private:
  void createOwnWindow();
  void grabInput();

  Display* display_;
  int screenNumber_;
  SaverWindowPlan plan_;
  ScreenLayout layout_;
  Window saver_ = 0;
  bool ownsSaver_ = false;
  bool grabbed_ = false;
  Cursor blankCursor_ = 0;
  Atom deleteWindow_ = 0;
  GlxWindow gl_;
  std::unique_ptr<X11ScreenSource> screen_;
  PointerSlack pointerSlack_;
  X11StartInput startInput_;
};

}  // namespace skid::platform
