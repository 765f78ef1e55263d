// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The dialog template's boxes on a GtkFixed, with the column of controls widened
// as far as the user's language needs: a text longer than the English one in
// its box would be cut or run into its neighbour, so the column grows until
// every text fits, and the window with it. The English dialog keeps the
// template's pixels.
#pragma once
#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gtk/dialog_pixels.h"

namespace skid::platform {

class FittedLayout {
 public:
  explicit FittedLayout(GtkWidget* fixed) : fixed_(fixed) {}

  // A control at its template box, put there at once. english is the text of
  // ours it shows, null for one that shows none (a bar, a list, a path); a
  // control that keeps its own size has no box size of its own.
  void add(GtkWidget* control, const DialogUnits& units, const char* english = nullptr, bool ownSize = false);
  // Once every control is in the window (so that the dialog's style reaches
  // it) and visible (so that it has a size): the stretch the texts need, the
  // controls moved to it, the dialog sized.
  void fit(const DialogUnits& dialogSize);
  // One line per text control: "text", its text, its x and width as laid out,
  // and the width it has room for; the window's width first. For the tests.
  void report(std::FILE* to) const;

 private:
  struct Placed {
    GtkWidget* control;
    DialogUnits units;
    std::string english;
    bool ownSize;
    int room = 0;  // the pixels across its text may take, once fitted
  };
  int naturalWidth(GtkWidget* control) const;
  // The width it would need with the English text in place of its own.
  int englishWidth(const Placed& placed) const;

  GtkWidget* fixed_;
  std::vector<Placed> placed_;
  double stretch_ = 1.0;
};

}  // namespace skid::platform
