// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/gtk/fitted_layout.h"

#include <algorithm>

namespace skid::platform {
namespace {

// The label that shows a control's text: the control itself, its child (a
// button, a check box) or its frame's title.
GtkWidget* textLabel(GtkWidget* control) {
  if (GTK_IS_LABEL(control)) return control;
  if (GTK_IS_FRAME(control)) return gtk_frame_get_label_widget(GTK_FRAME(control));
  if (GTK_IS_BIN(control)) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(control));
    if (child != nullptr && GTK_IS_LABEL(child)) return child;
  }
  return nullptr;
}

int textWidth(GtkWidget* label, const char* text) {
  PangoLayout* layout = gtk_widget_create_pango_layout(label, text);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  return width;
}

}  // namespace

void FittedLayout::add(GtkWidget* control, const DialogUnits& units, const char* english, bool ownSize) {
  const PixelBox box = toPixels(units);
  if (!ownSize) gtk_widget_set_size_request(control, box.width, box.height);
  gtk_fixed_put(GTK_FIXED(fixed_), control, box.x, box.y);
  placed_.push_back({control, units, english != nullptr ? english : "", ownSize});
}

int FittedLayout::naturalWidth(GtkWidget* control) const {
  // The size request would answer for itself; the text's own need is wanted.
  int requestedWidth = 0;
  int requestedHeight = 0;
  gtk_widget_get_size_request(control, &requestedWidth, &requestedHeight);
  gtk_widget_set_size_request(control, -1, requestedHeight);
  int minimum = 0;
  int natural = 0;
  gtk_widget_get_preferred_width(control, &minimum, &natural);
  gtk_widget_set_size_request(control, requestedWidth, requestedHeight);
  return natural;
}

int FittedLayout::englishWidth(const Placed& placed) const {
  GtkWidget* label = textLabel(placed.control);
  const int natural = naturalWidth(placed.control);
  if (label == nullptr) return natural;
  return natural - textWidth(label, gtk_label_get_text(GTK_LABEL(label))) + textWidth(label, placed.english.c_str());
}

void FittedLayout::fit(const DialogUnits& dialogSize) {
  // Each text has the room of its box, or of its English text where that was
  // already wider; the stretch is what the widest text in its room needs.
  for (Placed& placed : placed_) {
    if (placed.english.empty()) continue;
    placed.room = std::max(toPixels(placed.units).width, englishWidth(placed));
    stretch_ = std::max(stretch_, static_cast<double>(naturalWidth(placed.control)) / placed.room);
  }
  for (Placed& placed : placed_) {
    const PixelBox box = toPixels(placed.units, stretch_);
    if (!placed.ownSize) gtk_widget_set_size_request(placed.control, box.width, box.height);
    gtk_fixed_move(GTK_FIXED(fixed_), placed.control, box.x, box.y);
    placed.room = static_cast<int>(placed.room * stretch_ + 0.5);
  }
  const PixelBox size = toPixels(dialogSize, stretch_);
  gtk_widget_set_size_request(fixed_, size.width, size.height);
}

void FittedLayout::report(std::FILE* to) const {
  GtkAllocation whole;
  gtk_widget_get_allocation(fixed_, &whole);
  std::fprintf(to, "window\t%d\n", whole.width);
  for (const Placed& placed : placed_) {
    GtkWidget* label = textLabel(placed.control);
    if (placed.english.empty() || label == nullptr) continue;
    GtkAllocation box;
    gtk_widget_get_allocation(placed.control, &box);
    std::fprintf(to, "text\t%s\t%d\t%d\t%d\n", gtk_label_get_text(GTK_LABEL(label)), box.x - whole.x, box.width,
                 placed.room);
  }
}

}  // namespace skid::platform
