// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A picture control of a dialog showing its resource bitmap at the dialog's
// density. The dialog's text and controls grow with the screen's scale, but a
// static control shows its bitmap pixel for pixel: at 200 % the product picture
// would fill a quarter of its frame. It grows as the layout does, never past
// its frame in the template: a picture control takes its bitmap's size, and a
// larger one would lie over the controls beside it.
#pragma once
#include <windows.h>

#include "settings/dialog_layout.h"

namespace skid::platform {

class DialogPicture {
 public:
  // frame: the control's place in the dialog's template.
  DialogPicture(HWND dialog, int controlId, const DialogUnits& frame);
  // Gives the control back the bitmap it loaded itself, which it owns.
  ~DialogPicture();
  DialogPicture(const DialogPicture&) = delete;
  DialogPicture& operator=(const DialogPicture&) = delete;

  // Shows the bitmap scaled to the dialog's present density, within its frame;
  // called when the dialog opens and after it has moved to a monitor of another
  // scale.
  void fitToDpi();

 private:
  SIZE room() const;
  double layoutGrowth(int dpi) const;

  HWND dialog_;
  HWND control_;
  DialogUnits frame_;
  HBITMAP original_ = nullptr;
  HBITMAP scaled_ = nullptr;
};

}  // namespace skid::platform
