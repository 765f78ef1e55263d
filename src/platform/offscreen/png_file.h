// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// PNG files of rendered frames.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix/replacing_file.h"

namespace skid::platform {

// Writes RGBA pixels stored bottom row first (as read back from OpenGL) as an
// upright 8-bit RGB PNG whose Software text names this project. The encoder
// settings are fixed, so the same pixels always give the same bytes. The file
// appears whole under its name or not at all; on failure, failure (when given)
// says why.
[[nodiscard]] bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width,
                            int height, std::string* failure = nullptr);
// The same as the file name in an output folder opened once (see ReplacingFile).
[[nodiscard]] bool writePng(const OutputFolder& folder, const std::string& name,
                            const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height, std::string* failure);

// The same file written a row at a time, top row first, for a picture composed as
// its parts arrive that need never be whole in memory. The same rows give the
// same bytes as writePng. Nothing appears under the name unless every row was
// written and finish succeeded.
class PngRowWriter {
 public:
  PngRowWriter(const std::string& path, int width, int height);
  PngRowWriter(const OutputFolder& folder, const std::string& name, int width, int height);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // Each false once anything failed, with the reason in failure().
  [[nodiscard]] bool open();
  // width RGBA pixels; the alpha is left out.
  [[nodiscard]] bool writeRow(const std::uint8_t* rgba);
  [[nodiscard]] bool finish();
  const std::string& failure() const { return failure_; }

 private:
  struct Encoder;
  bool fail();

  std::unique_ptr<Encoder> encoder_;
  int width_;
  int height_;
  int rowsWritten_ = 0;
  std::string failure_;
};

// Whether the file at path is a PNG this project wrote: its Software text says so.
bool isOurPng(const std::string& path);

// Reads a PNG as RGBA, top row first; false when it cannot be read.
[[nodiscard]] bool readPng(const std::string& path, std::vector<std::uint8_t>& rgbaTopDown, int& width, int& height);

}  // namespace skid::platform
