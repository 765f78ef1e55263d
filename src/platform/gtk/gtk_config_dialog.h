// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog in GTK 3: the controls of the dialog template at its
// positions, driven by the toolkit-free rules of settings/config_dialog.h.
#pragma once

namespace skid::platform {

// Shows the dialog and returns when the user has closed it (OK saves, Cancel,
// Escape and the window's close button do not). Needs gtk_init first.
void runGtkConfigDialog();

}  // namespace skid::platform
