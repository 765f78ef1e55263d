// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The screen-saver library: the process entry with the saver command line, the
// saver window, the input that ends the saver and the message loop. The program
// supplies the three functions below; the library calls them.
#pragma once
#include <windows.h>

namespace skid::platform {

inline constexpr int kConfigureDialogId = 2003;
inline constexpr int kTitleStringId = 1;

// True when the saver runs inside the preview window of the display settings.
extern bool fChildPreview;
extern HINSTANCE hMainInstance;

// Supplied by the program.
LRESULT CALLBACK ScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL RegisterDialogClasses(HINSTANCE instance);

// What the saver window does with every message the program leaves alone: input
// ends the saver (unless in preview), the cursor stays hidden, a second saver is
// refused.
LRESULT DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skid::platform
