// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the saver host asks of a window system: the saver window it was given, the
// OpenGL window inside it, the monitors and the screen as it was. The X11, Win32
// and offscreen hosts implement it; the creation, frame and teardown order above
// it is written once, in SaverHost.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/seam/clock.h"
#include "platform/seam/desktop.h"

namespace skid::platform {

struct Area;

// A rectangle by its edges, right and bottom just outside it: monitors and their
// work areas, as the systems report them.
struct Edges {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr Area area() const;
};

// A rectangle by its top-left corner and its size: where a window goes, or a
// client area (whose corner is 0, 0).
struct Area {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  constexpr Edges edges() const { return {x, y, x + width, y + height}; }
  bool operator==(const Area&) const = default;
};

constexpr Area Edges::area() const { return {left, top, right - left, bottom - top}; }

struct MonitorInfo {
  Edges monitor;  // screen coordinates
  Edges work;
  std::uint32_t flags = 0;  // kPrimaryMonitor for the primary one
};
inline constexpr std::uint32_t kPrimaryMonitor = 1;

class SaverWindowSystem {
 public:
  virtual ~SaverWindowSystem() = default;

  // True when the saver draws in a window at that window's own size (another
  // program's preview window, a window handed over, an ordinary window), false
  // when it is placed full screen over the monitors.
  virtual bool windowed() const = 0;
  // The client area of the saver window.
  virtual Area saverClientRect() = 0;
  // The primary screen's size in pixels.
  virtual void primaryScreenSize(std::int32_t& width, std::int32_t& height) = 0;
  // Every monitor, in the system's enumeration order; one pretend primary monitor
  // where the system cannot tell.
  virtual std::vector<MonitorInfo> monitors() = 0;
  // The virtual screen (all monitors).
  virtual Area virtualScreen() = 0;
  // Screen to saver-window client coordinates; false leaves the point alone.
  virtual bool screenToClient(std::int32_t& x, std::int32_t& y) = 0;

  // Loads the GL driver and makes the context ahead of createGlWindow, where
  // the system can without the window. The host runs it on a thread of its own
  // while it reads the screen, so it shows nothing: createGlWindow reports what
  // failed. Where the system cannot, createGlWindow does it all.
  virtual void prepareGl() {}
  // Makes the OpenGL child window with its context current. Reports its own
  // failure to the user ("Sorry dude. ...") and returns false.
  [[nodiscard]] virtual bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width,
                                            std::int32_t height) = 0;
  virtual void moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  virtual Area glClientRect() = 0;
  virtual void swapBuffers() = 0;
  // Releases the context and the OpenGL window.
  virtual void destroyGlWindow() = 0;

  virtual ScreenSource& screen() = 0;
  virtual TimeSource& timeSource() = 0;
  // Asked over and over while the start reads and decodes, before the first
  // frame: true once input has come that ends a full-screen saver, which has
  // then posted the quit request as such input always does. Systems that read
  // input only once the saver shows answer false.
  virtual bool inputEndsStart() { return false; }
};

}  // namespace skid::platform
