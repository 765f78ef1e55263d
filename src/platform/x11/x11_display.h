// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One connection to the X server, and a way to try requests that may fail without
// the library's default handler ending the process.
#pragma once
#include <X11/Xlib.h>

#include <string>

namespace skid::platform {

class X11Display {
 public:
  // Connects to the named display, or to $DISPLAY when name is empty.
  explicit X11Display(const std::string& name = {});
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  bool connected() const { return display_ != nullptr; }
  Display* get() const { return display_; }
  // The display the connection was asked for, for messages.
  std::string name() const;

 private:
  std::string requested_;
  Display* display_ = nullptr;
};

// While alive, X protocol errors are recorded instead of ending the process.
// Requests made inside the scope are synchronised before failed() answers.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  bool failed();

 private:
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace skid::platform
