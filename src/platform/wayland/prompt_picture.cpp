// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/prompt_picture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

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
void centredLine(cairo_t* cr, const std::string& text, const char* font, double pixels, double y, int scale,
                 const Colour& colour) {
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr), g_object_unref);
  std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
      pango_font_description_from_string(font), pango_font_description_free);
  pango_font_description_set_absolute_size(description.get(), pixels * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
  pango_layout_set_width(layout.get(), (kPromptWidth - 40) * scale * PANGO_SCALE);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  setColour(cr, colour);
  cairo_move_to(cr, 20.0 * scale, y * scale);
  pango_cairo_show_layout(cr, layout.get());
}

std::string dotsLine(std::size_t dots) {
  std::string line;
  for (std::size_t i = 0; i < std::min(dots, kMostDots); ++i) line += i == 0 ? "●" : " ●";
  return line;
}

Colour statusColour(PromptStatus status) {
  switch (status) {
    case PromptStatus::Verifying: return kVerifying;
    case PromptStatus::Refused: return kRefused;
    case PromptStatus::Typing: break;
  }
  return kHint;
}

}  // namespace

PromptPicture drawPromptPicture(const PromptView& view, int scale) {
  scale = std::clamp(scale, 1, 8);
  PromptPicture picture;
  picture.width = kPromptWidth * scale;
  picture.height = kPromptHeight * scale;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();

  roundedRectangle(cr, 1.0 * scale, 1.0 * scale, (kPromptWidth - 2.0) * scale, (kPromptHeight - 2.0) * scale,
                   14.0 * scale);
  setColour(cr, kPanel);
  cairo_fill_preserve(cr);
  setColour(cr, kEdge);
  cairo_set_line_width(cr, 1.0 * scale);
  cairo_stroke(cr);

  centredLine(cr, view.user.empty() ? "Locked" : view.user, "Sans Bold", 18, 18, scale, kName);
  centredLine(cr, dotsLine(view.dots), "Sans", 18, 54, scale, kDots);
  centredLine(cr, promptStatusText(view.status, view.dots), "Sans", 13, 96, scale, statusColour(view.status));

  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
  for (int row = 0; row < picture.height; ++row)
    std::memcpy(picture.pixels.data() + static_cast<std::size_t>(row) * picture.width * 4,
                data + static_cast<std::size_t>(row) * stride, static_cast<std::size_t>(picture.width) * 4);
  return picture;
}

}  // namespace skid::platform
