// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/config_dialog.h"

#include <algorithm>

#include "platform/seam/messages.h"
#include "settings/folder_path.h"
#include "settings/settings_store.h"

namespace skid {

const ScrollBarRange* scrollBarRange(int id) {
  auto found =
      std::find_if(kScrollBars.begin(), kScrollBars.end(), [id](const ScrollBarRange& bar) { return bar.id == id; });
  return found == kScrollBars.end() ? nullptr : &*found;
}

std::optional<std::int32_t> scrolledValue(const ScrollBarRange& range, std::int32_t value, ScrollRequest request,
                                          std::int32_t thumbPosition) {
  // In 64 bits: a stored value far outside the range must not overflow on its way back in.
  std::int64_t next = value;
  switch (request) {
    case ScrollRequest::LineLeft: next -= range.line; break;
    case ScrollRequest::LineRight: next += range.line; break;
    case ScrollRequest::PageLeft: next -= range.page; break;
    case ScrollRequest::PageRight: next += range.page; break;
    case ScrollRequest::ThumbPosition: next = thumbPosition; break;
    case ScrollRequest::LeftEnd: next = range.minimum; break;
    case ScrollRequest::RightEnd: next = range.maximum; break;
    case ScrollRequest::ThumbTrack:
    case ScrollRequest::EndScroll: return std::nullopt;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, range.minimum, range.maximum));
}

std::int32_t shownValue(const ScrollBarRange& range, std::int32_t stored) {
  return std::clamp(stored, range.minimum, range.maximum);
}

ConfigDialog::ConfigDialog(ConfigDialogControls& controls, Settings& record, bool& spansAllMonitors)
    : controls_(controls), record_(record), spansAllMonitors_(spansAllMonitors) {}

void ConfigDialog::initialise() {
  loadSettings(record_, spansAllMonitors_);

  // Without car packs the user is told so; the dialog still opens, with an empty
  // list, so the other settings can be changed.
  catalogue_.folder = record_.dataPath;
  if (!catalogue_.build()) platform::showErrorAndQuit(UserMessage::NoDataFilesFound, catalogue_.folder);
  catalogue_.applySelection(record_.DataSelection.data(), static_cast<std::uint32_t>(record_.DataSelection.size()));
  record_.DataSelection.clear();

  for (const ScrollBarRange& bar : kScrollBars) {
    std::int32_t& field = *scrolledField(bar.id);
    field = shownValue(bar, field);
    controls_.setScrollRange(bar.id, bar.minimum, bar.maximum);
    controls_.setScrollPosition(bar.id, field);
  }
  for (const char* name : kBackgroundNames) controls_.addComboItem(dialog::kBackground, name);
  controls_.selectComboItem(dialog::kBackground, record_.BGType);
  showBackground();
  controls_.setControlText(dialog::kImageFolder, record_.BGPath);
  // The box reads "on the primary screen only"; the setting means "span them all".
  controls_.setChecked(dialog::kPrimaryScreenOnly, !spansAllMonitors_);
  controls_.setChecked(dialog::kSky, record_.WantSky);
  for (const CatalogueEntry& entry : catalogue_.entries)
    controls_.addListItem(dialog::kCarList, entry.displayName, entry.selected);
}

void ConfigDialog::showBackground() {
  controls_.enableControl(dialog::kImageFolder, record_.BGType == LoadRandomImage);
}

std::int32_t* ConfigDialog::scrolledField(int id) {
  switch (id) {
    case dialog::kCarCount: return &record_.NumCars;
    case dialog::kSkidMarks: return &record_.NumSkids;
    case dialog::kCarSize: return &record_.CarSize;
    default: return nullptr;
  }
}

void ConfigDialog::scroll(int id, ScrollRequest request, std::int32_t thumbPosition) {
  const ScrollBarRange* range = scrollBarRange(id);
  if (range == nullptr) return;
  std::int32_t& field = *scrolledField(id);
  const std::optional<std::int32_t> value = scrolledValue(*range, field, request, thumbPosition);
  if (!value) return;
  field = *value;
  controls_.setScrollPosition(id, field);
}

void ConfigDialog::command(int id) {
  switch (id) {
    case dialog::kOk: accept(); break;
    case dialog::kCancel: close(); break;
    case dialog::kWebPage: controls_.openInShell(kWebAddress); break;
    case dialog::kHelp: controls_.openInShell(record_.dataPath + kHelpFileName); break;
    case dialog::kBackground:
      record_.BGType = controls_.comboSelection(dialog::kBackground);
      showBackground();
      break;
    case dialog::kSky: record_.WantSky = !record_.WantSky; break;
    case dialog::kPrimaryScreenOnly: spansAllMonitors_ = !spansAllMonitors_; break;
    case dialog::kSelectAll: controls_.selectAllListItems(dialog::kCarList, true); break;
    case dialog::kClearSelection: controls_.selectAllListItems(dialog::kCarList, false); break;
    case dialog::kImageFolder: chooseImageFolder(); break;
    default: break;
  }
}

void ConfigDialog::chooseImageFolder() {
  std::string folder;
  if (!controls_.chooseFolder(folder) || folder.empty()) return;
  record_.BGPath = withFinalSeparator(folder);
  controls_.setControlText(dialog::kImageFolder, record_.BGPath);
}

// Settings that cannot be saved are not lost without a word: the user is told, and
// the dialog stays open with the values, to try again or to cancel.
void ConfigDialog::accept() {
  record_.BGType = controls_.comboSelection(dialog::kBackground);
  if (!saveSettings(record_, spansAllMonitors_, catalogue_, controls_.selectedListItems(dialog::kCarList))) {
    platform::messageBox(UserMessage::SettingsNotSaved);
    return;
  }
  close();
}

void ConfigDialog::close() {
  controls_.endDialog(1);
  catalogue_.release();
}

}  // namespace skid
