// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's password prompt drawn with Pango and Cairo: a dark panel with the
// user's name, the dots and the status line, in the pixels of the output it
// shows on so that the text is as sharp there as the desktop's own.
//
// Everything it draws with is made before the session is locked: the picture,
// the layouts and, by laying out every line the prompt can show once, the
// fonts. A key while locked then loads nothing, so a locker short of memory
// still shows what was typed.
#pragma once
#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <string>

#include "lock/lock_layout.h"
#include "lock/lock_prompt.h"

namespace skid::platform {

class PromptPainter {
 public:
  PromptPainter() = default;
  ~PromptPainter();
  PromptPainter(const PromptPainter&) = delete;
  PromptPainter& operator=(const PromptPainter&) = delete;

  // The picture for placement with every line of user's prompt drawn once;
  // false when Cairo or Pango could not.
  [[nodiscard]] bool prepare(const std::string& user, const PromptPlacement& placement);
  // Draws view for placement: into the same picture while its size holds, a new
  // one when the output changed. False when it could not; the picture is then
  // not to be shown, and the last one shown should stay.
  [[nodiscard]] bool paint(const PromptView& view, const PromptPlacement& placement);

  int width() const { return width_; }
  int height() const { return height_; }
  // Premultiplied alpha, blue, green, red, alpha in memory, rows packed, top
  // row first; width x height of them.
  const std::uint8_t* pixels() const;

 private:
  bool fit(int width, int height);
  void release();

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  PangoLayout* name_ = nullptr;
  PangoLayout* dots_ = nullptr;
  PangoLayout* status_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace skid::platform
