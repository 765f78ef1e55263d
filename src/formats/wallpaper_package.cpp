// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/wallpaper_package.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace skid {
namespace {

// "WxH.ext": both sides within the sizes a picture may have at all.
std::optional<PictureSize> sizeInName(std::string_view name) {
  PictureSize size;
  const char* at = name.data();
  const char* end = at + name.size();
  auto [afterWidth, widthError] = std::from_chars(at, end, size.width);
  if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return std::nullopt;
  auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.height);
  if (heightError != std::errc() || afterHeight == end || *afterHeight != '.') return std::nullopt;
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestPictureSide || size.height > kLargestPictureSide)
    return std::nullopt;
  return size;
}

// How far apart two proportions are, in steps of 1 %: pictures made for the same
// proportions differ by less than a step through rounding.
long proportionSteps(PictureSize a, PictureSize b) {
  const double ratio = (static_cast<double>(a.width) * b.height) / (static_cast<double>(a.height) * b.width);
  return std::lround(std::abs(std::log(ratio)) * 100.0);
}

bool covers(PictureSize picture, PictureSize screen) {
  return picture.width >= screen.width && picture.height >= screen.height;
}

// True when a fits the screen better than b.
bool fitsBetter(PictureSize a, PictureSize b, PictureSize screen) {
  const long stepsA = proportionSteps(a, screen);
  const long stepsB = proportionSteps(b, screen);
  if (stepsA != stepsB) return stepsA < stepsB;
  if (covers(a, screen) != covers(b, screen)) return covers(a, screen);
  return covers(a, screen) ? a.pixels() < b.pixels() : a.pixels() > b.pixels();
}

}  // namespace

std::optional<std::size_t> bestFittingSize(const std::vector<PictureSize>& sizes, PictureSize screen) {
  if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const PictureSize size = sizes[i];
    if (size.width <= 0 || size.height <= 0 || (best && !fitsBetter(size, sizes[*best], screen))) continue;
    best = i;
  }
  return best;
}

std::optional<std::string> bestPackagePicture(const std::vector<std::string>& names, PictureSize screen) {
  std::vector<PictureSize> sizes;
  for (const std::string& name : names) sizes.push_back(sizeInName(name).value_or(PictureSize{}));
  const std::optional<std::size_t> best = bestFittingSize(sizes, screen);
  if (!best) return std::nullopt;
  return names[*best];
}

}  // namespace skid
