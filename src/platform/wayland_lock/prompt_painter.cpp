// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/prompt_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/seam/translation.h"

namespace skid::platform {
namespace {

// So many dots fit the panel; a longer password shows no more of them.
constexpr std::size_t kMostDots = 24;

struct Colour {
  double r, g, b, a;
};
constexpr Colour kPanel{0.07, 0.08, 0.10, 0.92};
constexpr Colour kEdge{1.0, 1.0, 1.0, 0.16};
constexpr Colour kName{0.96, 0.96, 0.97, 1.0};
constexpr Colour kDots{0.96, 0.96, 0.97, 1.0};
constexpr Colour kHint{0.70, 0.72, 0.76, 1.0};
constexpr Colour kVerifying{0.55, 0.78, 1.0, 1.0};
constexpr Colour kRefused{1.0, 0.47, 0.40, 1.0};

void setColour(cairo_t* cr, const Colour& colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// One line of text centred across the panel with its top at y (logical units).
void centredLine(cairo_t* cr, PangoLayout* layout, const std::string& text, const char* font, double pixels, double y,
                 double scale, const Colour& colour) {
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_font_description_set_absolute_size(description, pixels * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_width(layout, static_cast<int>((kPromptWidth - 40) * scale * PANGO_SCALE));
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_cairo_update_layout(cr, layout);
  setColour(cr, colour);
  cairo_move_to(cr, 20.0 * scale, y * scale);
  pango_cairo_show_layout(cr, layout);
}

std::string dotsLine(std::size_t dots) {
  std::string line;
  for (std::size_t i = 0; i < std::min(dots, kMostDots); ++i) line += i == 0 ? "●" : " ●";
  return line;
}

Colour statusColour(PromptStatus status) {
  switch (status) {
    case PromptStatus::Verifying: return kVerifying;
    case PromptStatus::Refused:
    case PromptStatus::TookTooLong: return kRefused;
    case PromptStatus::Typing: break;
  }
  return kHint;
}

PangoLayout* newLayout(cairo_t* cr) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  return layout;
}

}  // namespace

PromptPainter::~PromptPainter() { release(); }

void PromptPainter::release() {
  for (PangoLayout** layout : {&name_, &dots_, &status_}) {
    if (*layout != nullptr) g_object_unref(*layout);
    *layout = nullptr;
  }
  if (cairo_ != nullptr) cairo_destroy(cairo_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  cairo_ = nullptr;
  surface_ = nullptr;
  width_ = height_ = 0;
}

bool PromptPainter::fit(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (surface_ != nullptr && width == width_ && height == height_) return true;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Rows of four-byte pixels need no padding, so the picture is its rows packed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_stride(surface) != width * 4) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_t* cr = cairo_create(surface);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return false;
  }
  release();
  surface_ = surface;
  cairo_ = cr;
  width_ = width;
  height_ = height;
  name_ = newLayout(cr);
  dots_ = newLayout(cr);
  status_ = newLayout(cr);
  return true;
}

bool PromptPainter::prepare(const std::string& user, const PromptPlacement& placement) {
  // Every status line and the dots once, so their glyphs are loaded.
  const PromptView views[] = {{user, kMostDots, PromptStatus::Verifying},
                              {user, 0, PromptStatus::Refused},
                              {user, 0, PromptStatus::TookTooLong},
                              {user, 0, PromptStatus::Typing},
                              {user, 1, PromptStatus::Typing}};
  for (const PromptView& view : views)
    if (!paint(view, placement)) return false;
  return true;
}

bool PromptPainter::paint(const PromptView& view, const PromptPlacement& placement) {
  if (!fit(placement.panel.width, placement.panel.height)) return false;
  try {
    const double scale = placement.pixelsPerUnit;
    cairo_t* cr = cairo_;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);

    roundedRectangle(cr, 1.0 * scale, 1.0 * scale, (kPromptWidth - 2.0) * scale, (kPromptHeight - 2.0) * scale,
                     14.0 * scale);
    setColour(cr, kPanel);
    cairo_fill_preserve(cr);
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 1.0 * scale);
    cairo_stroke(cr);

    centredLine(cr, name_, view.user.empty() ? translate("Locked") : view.user, "Sans Bold", 18, 18, scale, kName);
    centredLine(cr, dots_, dotsLine(view.dots), "Sans", 18, 54, scale, kDots);
    centredLine(cr, status_, translate(promptStatusText(view.status, view.dots)), "Sans", 13, 96, scale,
                statusColour(view.status));
  } catch (const std::bad_alloc&) {
    return false;
  }
  cairo_surface_flush(surface_);
  return cairo_status(cairo_) == CAIRO_STATUS_SUCCESS;
}

const std::uint8_t* PromptPainter::pixels() const {
  return surface_ != nullptr ? cairo_image_surface_get_data(surface_) : nullptr;
}

}  // namespace skid::platform
