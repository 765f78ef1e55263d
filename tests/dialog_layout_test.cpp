// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The Windows resource script and the layout the GTK dialog is built from
// describe one dialog: the same controls in the same order, with the same ids,
// kinds, texts, places and sizes.
#include "settings/dialog_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../resources/resource_ids.h"

namespace skid {

void PrintTo(const DialogUnits& units, std::ostream* out) {
  *out << units.x << ", " << units.y << ", " << units.width << " x " << units.height;
}

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The comma-separated fields of a statement, quotes kept; commas inside quotes
// belong to the text.
std::vector<std::string> fieldsOf(const std::string& text) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  for (std::string& field : fields) field = trimmed(field);
  return fields;
}

std::string unquoted(const std::string& field) {
  return field.size() >= 2 && field.front() == '"' ? field.substr(1, field.size() - 2) : field;
}

int idOf(const std::string& field) {
  if (field == "IDOK") return 1;
  if (field == "IDCANCEL") return 2;
  return std::stoi(field);
}

struct ScriptControl {
  int id = 0;
  ControlKind kind{};
  std::string text;
  DialogUnits place{};
};

DialogUnits unitsAt(const std::vector<std::string>& fields, std::size_t first) {
  return {std::stoi(fields.at(first)), std::stoi(fields.at(first + 1)), std::stoi(fields.at(first + 2)),
          std::stoi(fields.at(first + 3))};
}

// One control statement of a dialog template.
std::optional<ScriptControl> controlOf(const std::string& line) {
  static const std::map<std::string, ControlKind> withText = {{"DEFPUSHBUTTON", ControlKind::DefaultButton},
                                                              {"PUSHBUTTON", ControlKind::Button},
                                                              {"AUTOCHECKBOX", ControlKind::CheckBox},
                                                              {"GROUPBOX", ControlKind::GroupBox},
                                                              {"LTEXT", ControlKind::LeftText},
                                                              {"CTEXT", ControlKind::CentredText},
                                                              {"RTEXT", ControlKind::RightText}};
  static const std::map<std::string, ControlKind> withoutText = {
      {"COMBOBOX", ControlKind::DropDown}, {"SCROLLBAR", ControlKind::ScrollBar}, {"LISTBOX", ControlKind::ListBox}};
  const std::size_t space = line.find(' ');
  const std::string statement = line.substr(0, space);
  const std::vector<std::string> fields = fieldsOf(line.substr(space + 1));
  ScriptControl control;
  if (auto found = withText.find(statement); found != withText.end()) {
    control = {idOf(fields.at(1)), found->second, unquoted(fields.at(0)), unitsAt(fields, 2)};
  } else if (auto bare = withoutText.find(statement); bare != withoutText.end()) {
    control = {idOf(fields.at(0)), bare->second, "", unitsAt(fields, 1)};
    // Only a drop-down list keeps the user to the items it offers.
    if (control.kind == ControlKind::DropDown && fields.at(5).find("CBS_DROPDOWNLIST") == std::string::npos)
      return std::nullopt;
  } else if (statement == "CONTROL" && unquoted(fields.at(2)) == "Static" &&
             fields.at(3).find("SS_BITMAP") != std::string::npos) {
    // The picture names its bitmap where other controls have their text.
    if (fields.at(0) != "IDB_PRODUCT") return std::nullopt;
    control = {idOf(fields.at(1)), ControlKind::Picture, "", unitsAt(fields, 4)};
  } else {
    return std::nullopt;
  }
  return control;
}

struct ScriptDialog {
  std::string caption;
  DialogUnits size{};
  std::vector<ScriptControl> controls;
  std::vector<std::string> unread;
};

ScriptDialog readDialog(std::istream& script, int number) {
  ScriptDialog dialog;
  const std::string header = std::to_string(number) + " DIALOGEX ";
  std::string line;
  while (std::getline(script, line) && line.rfind(header, 0) != 0) {
  }
  if (!script) return dialog;
  const std::vector<std::string> size = fieldsOf(line.substr(header.size()));
  dialog.size = unitsAt(size, 0);
  while (std::getline(script, line) && trimmed(line) != "BEGIN")
    if (line.rfind("CAPTION ", 0) == 0) dialog.caption = unquoted(trimmed(line.substr(8)));
  while (std::getline(script, line) && trimmed(line) != "END") {
    if (std::optional<ScriptControl> control = controlOf(trimmed(line)))
      dialog.controls.push_back(*control);
    else
      dialog.unread.push_back(line);
  }
  return dialog;
}

TEST(DialogLayout, ResourceScriptHoldsTheSameControlsAsTheLayout) {
  std::ifstream script(SKID_SOURCE_DIR "/resources/skidplane.rc");
  ASSERT_TRUE(script) << "resources/skidplane.rc";
  const ScriptDialog dialog = readDialog(script, 2003);
  EXPECT_EQ(dialog.caption, kDialogCaption);
  EXPECT_EQ(dialog.size, kDialogSize);
  EXPECT_EQ(IDB_PRODUCT, kProductPicture);
  EXPECT_TRUE(dialog.unread.empty()) << "not a control the layout knows: " << dialog.unread.front();
  EXPECT_EQ(dialog.controls.size(), kDialogControls.size());
  for (std::size_t i = 0; i < std::min(kDialogControls.size(), dialog.controls.size()); ++i) {
    const DialogControl& laid = kDialogControls[i];
    const ScriptControl& written = dialog.controls[i];
    SCOPED_TRACE(::testing::Message() << "control " << i << ", id " << laid.id << " \"" << laid.text << "\"");
    EXPECT_EQ(written.id, laid.id);
    EXPECT_EQ(written.kind, laid.kind);
    EXPECT_EQ(written.text, laid.text);
    EXPECT_EQ(written.place, laid.place);
  }
}

// Every control the dialog's rules address exists once; the texts nobody
// addresses share the one id.
TEST(DialogLayout, EveryAddressedControlOnce) {
  std::map<int, int> seen;
  for (const DialogControl& control : kDialogControls)
    if (control.id != kStaticText) ++seen[control.id];
  for (int id : {dialog::kOk, dialog::kCancel, dialog::kPicture, dialog::kHelp, dialog::kWebPage, dialog::kBackground,
                 dialog::kCarCount, dialog::kSky, dialog::kSkidMarks, dialog::kPrimaryScreenOnly, dialog::kCarList,
                 dialog::kSelectAll, dialog::kClearSelection, dialog::kImageFolder, dialog::kCarSize})
    EXPECT_EQ(seen[id], 1) << "control " << id;
  EXPECT_EQ(seen.size(), 15u);
}

}  // namespace
}  // namespace skid
