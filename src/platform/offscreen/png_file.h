// PNG files of rendered frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid::platform {

// Writes RGBA pixels stored bottom row first (as read back from OpenGL) as an
// upright 8-bit RGB PNG. The encoder settings are fixed, so the same pixels always
// give the same bytes. The file appears whole under its name or not at all; on
// failure, failure (when given) says why.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height,
              std::string* failure = nullptr);

// Reads a PNG as RGBA, top row first; false when it cannot be read.
bool readPng(const std::string& path, std::vector<std::uint8_t>& rgbaTopDown, int& width, int& height);

}  // namespace skid::platform
