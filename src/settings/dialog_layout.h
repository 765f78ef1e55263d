// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog's controls as its template lays them out: kind, text and
// place of each, in creation order, in dialog units (a quarter of the font's
// average width across, an eighth of its height down). The GTK dialog is built
// from this table; the Windows resource script spells the same template out and
// a test holds the two together control by control.
#pragma once
#include <array>

#include "settings/config_dialog.h"

namespace skid {

struct DialogUnits {
  int x;
  int y;
  int width;
  int height;
  bool operator==(const DialogUnits&) const = default;
};

enum class ControlKind {
  DefaultButton,
  Button,
  Picture,   // a resource bitmap at its own size in a sunken frame
  DropDown,  // its height counts the open list
  ScrollBar,
  CheckBox,
  GroupBox,
  ListBox,
  LeftText,
  CentredText,
  RightText,
};

struct DialogControl {
  int id;  // kStaticText for the texts nobody addresses
  ControlKind kind;
  const char* text;
  DialogUnits place;
};

inline constexpr int kStaticText = -1;
inline constexpr DialogUnits kDialogSize = {0, 0, 383, 313};
inline constexpr int kProductPicture = 109;

// "Rush Hour" is ours: the template's right end of the car-count bar is ours to name.
inline constexpr std::array<DialogControl, 29> kDialogControls = {{
    {dialog::kOk, ControlKind::DefaultButton, "OK", {206, 287, 50, 14}},
    {dialog::kCancel, ControlKind::Button, "Cancel", {259, 287, 50, 14}},
    {dialog::kPicture, ControlKind::Picture, "", {7, 7, 183, 299}},
    {dialog::kHelp, ControlKind::Button, "Help", {312, 287, 50, 14}},
    {dialog::kWebPage, ControlKind::Button, kWebAddress, {206, 271, 156, 14}},
    {dialog::kBackground, ControlKind::DropDown, "", {206, 109, 156, 116}},
    {kStaticText, ControlKind::LeftText, "Background Image For Cars To Drive On:", {206, 99, 132, 8}},
    {dialog::kCarCount, ControlKind::ScrollBar, "", {206, 172, 156, 11}},
    {kStaticText, ControlKind::CentredText, "Number of Cars", {206, 163, 156, 8}},
    {kStaticText, ControlKind::LeftText, "Country Road", {207, 184, 50, 8}},
    {kStaticText, ControlKind::RightText, "Rush Hour", {303, 184, 57, 8}},
    {dialog::kSky, ControlKind::CheckBox, "Display Detailed Sky", {206, 151, 81, 10}},
    {dialog::kSkidMarks, ControlKind::ScrollBar, "", {205, 233, 156, 11}},
    {kStaticText, ControlKind::CentredText, "Amount of Skid Marks", {205, 224, 156, 8}},
    {kStaticText, ControlKind::LeftText, "Sunday Driver", {207, 245, 64, 8}},
    {kStaticText, ControlKind::RightText, "Burn Rubber", {303, 245, 57, 8}},
    {dialog::kPrimaryScreenOnly, ControlKind::CheckBox, "Display On Primary Screen Only", {206, 257, 115, 10}},
    {kStaticText, ControlKind::GroupBox, "Car Selector", {206, 9, 156, 87}},
    {dialog::kCarList, ControlKind::ListBox, "", {212, 35, 145, 40}},
    // A unit higher than the first template had it, where it lay a unit deep over
    // the line below and hid the foot of its "y".
    {kStaticText, ControlKind::LeftText, "Select cars you want included below.", {220, 17, 118, 8}},
    {kStaticText, ControlKind::LeftText, "Hold CTRL to make multiple selections.", {220, 25, 124, 8}},
    {dialog::kSelectAll, ControlKind::Button, "Select All", {212, 77, 69, 14}},
    {dialog::kClearSelection, ControlKind::Button, "Clear Selection", {288, 77, 69, 14}},
    {kStaticText, ControlKind::LeftText, "Path to load random images from:", {206, 123, 106, 8}},
    // The folder replaces this text when the dialog opens.
    {dialog::kImageFolder, ControlKind::Button, "Button1", {206, 133, 156, 14}},
    {dialog::kCarSize, ControlKind::ScrollBar, "", {206, 202, 156, 11}},
    {kStaticText, ControlKind::CentredText, "Car Size", {206, 193, 156, 8}},
    {kStaticText, ControlKind::LeftText, "Little Old Lady", {208, 214, 50, 8}},
    {kStaticText, ControlKind::RightText, "Soccer Mom", {304, 214, 57, 8}},
}};

}  // namespace skid
