// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog's row for "Start after N minutes of idle", below the
// template's controls: for the desktops whose own idle handling runs no other
// program's saver. On, OK stores the minutes, writes the autostart entry that
// starts the idle starter with every session, and starts one now; off, OK
// stores 0, removes our entry and ends the running starter.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>

namespace skid::platform {

class IdleStartRow {
 public:
  IdleStartRow();
  GtkWidget* widget() const { return row_; }
  // Shows the stored choice.
  void load();
  // What OK does with the row, once the dialog's own settings are saved.
  void apply();

 private:
  static void onToggled(GtkToggleButton* box, gpointer self);

  GtkWidget* row_ = nullptr;
  GtkWidget* enabled_ = nullptr;
  GtkWidget* minutes_ = nullptr;
  std::int32_t stored_ = 0;
};

}  // namespace skid::platform
