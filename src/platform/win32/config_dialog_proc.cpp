// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog on Windows: dialog 2003 of the resources, its controls
// driven by the dialog rules every platform shares.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <memory>

#include "platform/win32/dialog_picture.h"
#include "platform/win32/label_room.h"
#include "platform/win32/message_owner.h"
#include "platform/win32/screen_saver_library.h"
#include "settings/config_dialog.h"
#include "settings/settings.h"

namespace skid::platform {
namespace {

class Win32DialogControls final : public ConfigDialogControls {
 public:
  explicit Win32DialogControls(HWND dialog) : dialog_(dialog) {}

  void setScrollRange(int id, std::int32_t minimum, std::int32_t maximum) override {
    SetScrollRange(control(id), SB_CTL, minimum, maximum, FALSE);
  }
  void setScrollPosition(int id, std::int32_t position) override { SetScrollPos(control(id), SB_CTL, position, TRUE); }
  void addComboItem(int id, const std::string& text) override {
    SendDlgItemMessageA(dialog_, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void selectComboItem(int id, int index) override { SendDlgItemMessageA(dialog_, id, CB_SETCURSEL, index, 0); }
  int comboSelection(int id) override { return static_cast<int>(SendDlgItemMessageA(dialog_, id, CB_GETCURSEL, 0, 0)); }
  void enableControl(int id, bool enabled) override { EnableWindow(control(id), enabled); }
  void setControlText(int id, const std::string& text) override { SetDlgItemTextA(dialog_, id, text.c_str()); }
  void setChecked(int id, bool checked) override { CheckDlgButton(dialog_, id, checked ? BST_CHECKED : BST_UNCHECKED); }
  void addListItem(int id, const std::string& text, bool selected) override {
    const LRESULT index = SendDlgItemMessageA(dialog_, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (selected && index >= 0) SendDlgItemMessageA(dialog_, id, LB_SETSEL, TRUE, index);
  }
  void selectAllListItems(int id, bool selected) override { SendDlgItemMessageA(dialog_, id, LB_SETSEL, selected, -1); }
  std::vector<std::int32_t> selectedListItems(int id) override {
    const LRESULT count = SendDlgItemMessageA(dialog_, id, LB_GETSELCOUNT, 0, 0);
    if (count <= 0) return {};
    std::vector<int> items(static_cast<std::size_t>(count));
    const LRESULT got =
        SendDlgItemMessageA(dialog_, id, LB_GETSELITEMS, items.size(), reinterpret_cast<LPARAM>(items.data()));
    items.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return {items.begin(), items.end()};
  }
  bool chooseFolder(std::string& folder) override;
  // Help and web page open in a window the user can see.
  void openInShell(const std::string& target) override {
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
  void endDialog(int result) override { EndDialog(dialog_, result); }

 private:
  HWND control(int id) const { return GetDlgItem(dialog_, id); }
  HWND dialog_;
};

bool Win32DialogControls::chooseFolder(std::string& folder) {
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator)) || !allocator) return false;
  // Owned by the dialog, the browser is modal to it: in front of it, and the only
  // one, since the dialog takes no click while it is open.
  BROWSEINFOA browse{};
  browse.hwndOwner = dialog_;
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST picked = SHBrowseForFolderA(&browse);
  char path[16384] = "";
  const bool chosen = picked && SHGetPathFromIDListA(picked, path);
  if (picked) allocator->Free(picked);
  allocator->Release();
  if (chosen) folder = path;
  return chosen;
}

ScrollRequest scrollRequest(WORD code) {
  switch (code) {
    case SB_LINELEFT: return ScrollRequest::LineLeft;
    case SB_LINERIGHT: return ScrollRequest::LineRight;
    case SB_PAGELEFT: return ScrollRequest::PageLeft;
    case SB_PAGERIGHT: return ScrollRequest::PageRight;
    case SB_THUMBPOSITION: return ScrollRequest::ThumbPosition;
    case SB_THUMBTRACK: return ScrollRequest::ThumbTrack;
    case SB_LEFT: return ScrollRequest::LeftEnd;
    case SB_RIGHT: return ScrollRequest::RightEnd;
    default: return ScrollRequest::EndScroll;
  }
}

// Asks the dialog to fit its picture once the system has laid it out anew.
constexpr UINT kFitPicture = WM_APP + 1;

struct OpenDialog {
  explicit OpenDialog(HWND window)
      : controls(window),
        picture(window, dialog::kPicture, pictureFrame()),
        rules(controls, settings, spansAllMonitors) {}
  static DialogUnits pictureFrame() {
    for (const DialogControl& control : kDialogControls)
      if (control.id == dialog::kPicture) return control.place;
    return {};
  }
  Win32DialogControls controls;
  DialogPicture picture;
  // What the dialog edits; the rules load and save them.
  Settings settings;
  bool spansAllMonitors = true;
  ConfigDialog rules;
};
std::unique_ptr<OpenDialog> openDialog;

}  // namespace

BOOL RegisterDialogClasses(HINSTANCE) { return TRUE; }

INT_PTR CALLBACK ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      openDialog = std::make_unique<OpenDialog>(dialog);
      openDialog->rules.initialise();
      openDialog->picture.fitToDpi();
      fitLabelsToText(dialog);
      // A save that fails says so over the dialog, which stays open behind it.
      setMessageOwner(dialog);
      return TRUE;
    case WM_HSCROLL:
      if (openDialog)
        openDialog->rules.scroll(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), scrollRequest(LOWORD(wParam)),
                                 static_cast<std::int32_t>(HIWORD(wParam)));
      return TRUE;
    case WM_COMMAND:
      if (openDialog) openDialog->rules.command(LOWORD(wParam));
      return TRUE;
    case WM_DPICHANGED:
      // The system moves, sizes and re-fonts the dialog after this returns.
      PostMessageA(dialog, kFitPicture, 0, 0);
      return FALSE;
    case kFitPicture:
      if (openDialog) {
        openDialog->picture.fitToDpi();
        fitLabelsToText(dialog);
      }
      return TRUE;
    case WM_DESTROY:
      setMessageOwner(nullptr);
      openDialog.reset();
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace skid::platform
