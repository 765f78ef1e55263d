// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Surfaces of a role another part of the program holds (the session lock's),
// given to the saver's window to show the scene on in place of its own: the
// window is handed over, one surface on every output, outputs that come later
// included.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/wayland/saver_surface.h"
#include "platform/wayland/wayland_client.h"

namespace skid::platform {

class SurfaceGrant {
 public:
  virtual ~SurfaceGrant() = default;
  // Asks for the role; false, with a message, when it cannot be had.
  virtual bool ask() = 0;
  // Waits for the answer; false, with a message, when the role was refused or
  // never answered.
  virtual bool waitGranted() = 0;
  // Asked for or granted, and not taken back: surfaces may still be made.
  virtual bool held() const = 0;
  // Granted: the window is the grant's, even should its surfaces fail.
  virtual bool granted() const = 0;
  // A new surface of the role on output.
  virtual std::unique_ptr<SaverSurface> surfaceOn(const WaylandOutput& output, const char* title, int scale) = 0;
  // What a surface shows from the moment it is sized until the scene's first
  // frame, as a 32-bit XRGB pixel.
  virtual std::uint32_t firstColour() const = 0;
  // Tells the user the surfaces were never given a size.
  virtual void neverSized() const = 0;
};

}  // namespace skid::platform
