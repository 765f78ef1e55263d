// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/gtk/idle_start_row.h"

#include <string>

#include "core/user_message.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/idle_starter_autostart.h"
#include "platform/posix/idle_starter_lock.h"
#include "platform/seam/messages.h"
#include "platform/seam/translation.h"
#include "settings/idle_start_setting.h"

namespace skid::platform {
namespace {

// The row's own margins, in pixels, close to the template's spacing.
constexpr int kMargin = 6;

// The starter the autostart entry would start, started for this session now;
// any running one ends first, so that a changed time counts at once.
bool restartStarter(std::string& error) {
  if (!endRunningIdleStarter()) {
    error = "the running idle starter does not end";
    return false;
  }
  const pid_t starter = startCompanion("skidplane", {"--start-when-idle"}, CompanionSession::OwnSession, error);
  if (starter < 0) error = "the idle starter cannot be started: " + error;
  return starter >= 0;
}

}  // namespace

IdleStartRow::IdleStartRow() {
  row_ = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kMargin);
  gtk_widget_set_margin_start(row_, kMargin);
  gtk_widget_set_margin_bottom(row_, kMargin);
  enabled_ = gtk_check_button_new_with_mnemonic(translate("_Start after").c_str());
  GtkAdjustment* range = gtk_adjustment_new(kIdleStartMinutesRange.usual, kIdleStartMinutesRange.lowest,
                                            kIdleStartMinutesRange.highest, 1, 10, 0);
  minutes_ = gtk_spin_button_new(range, 1, 0);
  gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(minutes_), TRUE);
  gtk_box_pack_start(GTK_BOX(row_), enabled_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(row_), minutes_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(row_), gtk_label_new(translate("minutes of idle").c_str()), FALSE, FALSE, 0);
  g_signal_connect(enabled_, "toggled", G_CALLBACK(onToggled), this);
}

void IdleStartRow::load() {
  stored_ = loadIdleStartMinutes();
  if (stored_ != 0) gtk_spin_button_set_value(GTK_SPIN_BUTTON(minutes_), stored_);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(enabled_), stored_ != 0);
  gtk_widget_set_sensitive(minutes_, stored_ != 0);
}

void IdleStartRow::apply() {
  const bool on = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(enabled_));
  const std::int32_t minutes = on ? gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(minutes_)) : 0;
  std::string error;
  bool done = minutes == stored_ || saveIdleStartMinutes(minutes);
  if (!done) error = "the settings cannot be written";
  const bool changed = minutes != stored_;
  // On: a starter runs from now on, one with the new time when it changed.
  if (done && on)
    done = writeIdleStarterAutostart(error) && (!changed && runningIdleStarter() ? true : restartStarter(error));
  if (done && !on) done = removeIdleStarterAutostart(error);
  if (done && !on && !endRunningIdleStarter()) {
    error = "the running idle starter does not end";
    done = false;
  }
  if (!done) messageBox(UserMessage::IdleStartNotApplied, error);
}

void IdleStartRow::onToggled(GtkToggleButton* box, gpointer self) {
  gtk_widget_set_sensitive(static_cast<IdleStartRow*>(self)->minutes_, gtk_toggle_button_get_active(box));
}

}  // namespace skid::platform
