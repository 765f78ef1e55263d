// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The room a dialog's texts need in the font the system gave the dialog: the
// dialog widens what would be cut off (see settings/label_fit.h), and the checks
// measure the same way from outside.
#pragma once
#include <windows.h>

#include <vector>

#include "settings/label_fit.h"

namespace skid::platform {

enum class LabelKind { None, Text, CheckBox };

struct LabelStyle {
  LabelKind kind = LabelKind::None;
  TextAlign align = TextAlign::Left;
};

// What the control shows of its text: a static text or a check box; push
// buttons, frames and pictures are None.
LabelStyle labelStyleOf(HWND control);

// The pixels across the control's text needs in font, its check box included;
// 0 for a control that is no label.
int textRoomNeeded(HWND control, HFONT font);

std::vector<HWND> childWindowsOf(HWND window);

// Widens every label of the dialog whose text its own font makes wider than its place.
void fitLabelsToText(HWND dialog);

}  // namespace skid::platform
