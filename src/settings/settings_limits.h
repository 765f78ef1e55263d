// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The dialog and the command lines keep the numbers in the ranges of
// setting_ranges.h, but the settings file is the user's own and may hold
// anything: 0, a negative number, two billion. Loading keeps what is stored;
// whatever sizes memory or geometry from these numbers takes them through here,
// so no stored value can exhaust memory or turn the cars inside out.
#pragma once
#include <algorithm>
#include <cstdint>

namespace skid {

// Five times the dialog's largest fleet: 500 cars with their 12 500 trails still
// fit in well under 100 MB; at least one car, so that every camera has one to follow.
inline constexpr std::int32_t kFewestUsableCars = 1;
inline constexpr std::int32_t kMostUsableCars = 500;
// Five times the dialog's largest amount; 0 keeps only the trails of the cars.
inline constexpr std::int32_t kMostUsableSkids = 10000;
// From a speck to five times the usual size; never zero or mirrored.
inline constexpr std::int32_t kSmallestUsableCarSize = 1;
inline constexpr std::int32_t kLargestUsableCarSize = 500;

// A check given up at once would let nobody in; one waited for an hour is the
// hang the deadline is there for.
inline constexpr std::int32_t kShortestUsableCheckSeconds = 5;
inline constexpr std::int32_t kLongestUsableCheckSeconds = 600;

constexpr std::int32_t usableCarCount(std::int32_t NumCars) {
  return std::clamp(NumCars, kFewestUsableCars, kMostUsableCars);
}
constexpr std::int32_t usableSkidCount(std::int32_t NumSkids) { return std::clamp(NumSkids, 0, kMostUsableSkids); }
constexpr std::int32_t usableCarSize(std::int32_t CarSize) {
  return std::clamp(CarSize, kSmallestUsableCarSize, kLargestUsableCarSize);
}
constexpr std::int32_t usableCheckSeconds(std::int32_t LockCheckSeconds) {
  return std::clamp(LockCheckSeconds, kShortestUsableCheckSeconds, kLongestUsableCheckSeconds);
}

}  // namespace skid
