// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// GdkPixbuf clips the runs of a run-length BMP that reach past the bitmap and
// shows the rest; such a file is damaged, and the saver refuses it instead.
#pragma once
#include <cstddef>
#include <cstdint>

namespace skid {

// False when bytes are a run-length (RLE4 or RLE8) BMP file whose runs, moves or
// literal pixels reach outside its width x height, or whose pixel data begin
// outside the file. True for every other file, BMP or not.
bool bmpRunsStayInside(const std::uint8_t* bytes, std::size_t size);

}  // namespace skid
