// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Any bytes as a BMP file for the run-length check: it answers without reading
// outside the bytes (the sanitizers watch).
#include <cstdint>

#include "formats/bmp_rle_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skid::bmpRunsStayInside(data, size);
  return 0;
}
