// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/dpi_scale.h"

#include <cstdint>

namespace skid {

int scaleToDpi(int value, int dpi) {
  if (dpi <= 0) return value;
  // In 64 bits: no int times a density overflows before the division.
  const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
  const std::int64_t half = kBaseDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kBaseDpi : (product - half) / kBaseDpi);
}

}  // namespace skid
