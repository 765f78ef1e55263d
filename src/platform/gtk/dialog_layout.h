// Where the settings dialog's controls sit: the dialog template's positions in
// dialog units, turned into pixels for a font like the template's (8-point MS Sans
// Serif: a dialog unit is about 1.5 pixels across and 1.625 pixels down).
#pragma once
#include <array>

namespace skid::platform {

struct DialogUnits {
  int x;
  int y;
  int width;
  int height;
};

struct PixelBox {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr double kPixelsPerUnitAcross = 1.5;
inline constexpr double kPixelsPerUnitDown = 1.625;
inline constexpr DialogUnits kDialogSize = {0, 0, 383, 313};

constexpr PixelBox toPixels(const DialogUnits& units) {
  auto across = [](int value) { return static_cast<int>(value * kPixelsPerUnitAcross + 0.5); };
  auto down = [](int value) { return static_cast<int>(value * kPixelsPerUnitDown + 0.5); };
  return {across(units.x), down(units.y), across(units.width), down(units.height)};
}

enum class TextAlignment { Left, Centre, Right };

struct DialogLabel {
  const char* text;
  TextAlignment alignment;
  DialogUnits place;
};

// The template's static texts, in its order; "Rush Hour" is ours, for the right
// end of the car-count bar, which the template leaves bare.
inline constexpr std::array<DialogLabel, 13> kDialogLabels = {{
    {"Background Image For Cars To Drive On:", TextAlignment::Left, {206, 99, 132, 8}},
    {"Number of Cars", TextAlignment::Centre, {206, 163, 156, 8}},
    {"Country Road", TextAlignment::Left, {207, 184, 50, 8}},
    {"Rush Hour", TextAlignment::Right, {303, 184, 57, 8}},
    {"Amount of Skid Marks", TextAlignment::Centre, {205, 224, 156, 8}},
    {"Sunday Driver", TextAlignment::Left, {207, 245, 64, 8}},
    {"Burn Rubber", TextAlignment::Right, {303, 245, 57, 8}},
    {"Select cars you want included below.", TextAlignment::Left, {220, 18, 118, 8}},
    {"Hold CTRL to make multiple selections.", TextAlignment::Left, {220, 25, 124, 8}},
    {"Path to load random images from:", TextAlignment::Left, {206, 123, 106, 8}},
    {"Car Size", TextAlignment::Centre, {206, 193, 156, 8}},
    {"Little Old Lady", TextAlignment::Left, {208, 214, 50, 8}},
    {"Soccer Mom", TextAlignment::Right, {304, 214, 57, 8}},
}};

}  // namespace skid::platform
