// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/bitmap_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace skid {
namespace {

// Letters are 5 dots wide and 9 high, standing on the baseline; the sixth
// column is the gap to the next one.
constexpr int kLetterWidth = 5;
constexpr int kLetterHeight = 9;
constexpr int kLetterTop = kLetterCellHeight - 2 - kLetterHeight;
constexpr std::size_t kMaxLetters = 64;  // more than any overlay line

struct Letter {
  char character;
  std::array<const char*, kLetterHeight> rows;
};

constexpr Letter kLetters[] = {
    {'0', {".###.", "#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'2', {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'3', {"#####", "....#", "...#.", "..##.", "....#", "....#", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
    {'5', {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#...#", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "#...#", ".###."}},
    {'F', {"#####", "#....", "#....", "#....", "####.", "#....", "#....", "#....", "#...."}},
    {'P', {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#....", "#....", "#...."}},
    {'S', {".###.", "#...#", "#....", "#....", ".###.", "....#", "....#", "#...#", ".###."}},
    {':', {".....", ".....", ".##..", ".##..", ".....", ".....", ".##..", ".##..", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'-', {".....", ".....", ".....", ".....", "#####", ".....", ".....", ".....", "....."}},
};

const Letter* findLetter(char character) {
  for (const Letter& letter : kLetters) {
    if (letter.character == character) return &letter;
  }
  return nullptr;
}

}  // namespace

TextPicture drawBitmapText(std::string_view text, TextColour colour, int scale) {
  scale = std::clamp(scale, 1, 8);
  text = text.substr(0, kMaxLetters);
  TextPicture picture;
  picture.width = static_cast<int>(text.size()) * kLetterCellWidth * scale;
  picture.height = kLetterCellHeight * scale;
  picture.bgra.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4, 0);
  const std::array<std::uint8_t, 4> dot = {colour.blue, colour.green, colour.red, 255};
  for (std::size_t index = 0; index < text.size(); ++index) {
    const Letter* letter = findLetter(text[index]);
    if (letter == nullptr) continue;
    for (int row = 0; row < kLetterHeight; ++row) {
      for (int column = 0; column < kLetterWidth; ++column) {
        if (letter->rows[static_cast<std::size_t>(row)][column] != '#') continue;
        const int left = (static_cast<int>(index) * kLetterCellWidth + column) * scale;
        const int top = (kLetterTop + row) * scale;
        for (int y = top; y < top + scale; ++y) {
          std::uint8_t* pixel = &picture.bgra[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                               static_cast<std::size_t>(left)) *
                                              4];
          for (int x = 0; x < scale; ++x, pixel += 4) std::copy(dot.begin(), dot.end(), pixel);
        }
      }
    }
  }
  return picture;
}

}  // namespace skid
