// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A picture control of a dialog showing its resource bitmap at the dialog's
// density. The dialog's text and controls grow with the screen's scale, but a
// static control shows its bitmap pixel for pixel: at 200 % the product picture
// would fill a quarter of its frame.
#pragma once
#include <windows.h>

namespace skid::platform {

class DialogPicture {
 public:
  DialogPicture(HWND dialog, int controlId);
  // Gives the control back the bitmap it loaded itself, which it owns.
  ~DialogPicture();
  DialogPicture(const DialogPicture&) = delete;
  DialogPicture& operator=(const DialogPicture&) = delete;

  // Shows the bitmap scaled to the dialog's present density; called when the
  // dialog opens and after it has moved to a monitor of another scale.
  void fitToDpi();

 private:
  HWND dialog_;
  HWND control_;
  HBITMAP original_ = nullptr;
  HBITMAP scaled_ = nullptr;
};

}  // namespace skid::platform
