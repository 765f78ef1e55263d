// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Frames side by side in one picture, to see a whole run at a glance. The sheet is
// written as the frames arrive, one row of cells at a time, so a run of any length
// keeps no more than one row of thumbnails in memory.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/offscreen/png_file.h"

namespace skid {

class ContactSheet {
 public:
  // frameCount frames of frameWidth x frameHeight will come; thumbnails are shrunk
  // by a whole factor to about thumbnailWidth.
  ContactSheet(int frameCount, int frameWidth, int frameHeight, int thumbnailWidth = 320, int columns = 5);

  // Each false with the reason in failure(): nothing to write, a frame of another
  // size, more frames than announced, or the file cannot be written. Nothing
  // appears under the path unless finish succeeds.
  [[nodiscard]] bool open(const std::string& path);
  // A frame as RGBA bytes, bottom row first.
  [[nodiscard]] bool add(const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height);
  // After the last frame.
  [[nodiscard]] bool finish();
  const std::string& failure() const { return failure_; }

 private:
  bool fail(const std::string& why);
  bool writeCellRow();

  int frameCount_;
  int frameWidth_;
  int frameHeight_;
  int factor_;
  int cellWidth_;
  int cellHeight_;
  int columns_;
  int sheetWidth_ = 0;
  int added_ = 0;
  std::unique_ptr<platform::PngRowWriter> png_;
  // The row of cells being filled, top line first, gap lines above it included.
  std::vector<std::uint8_t> cellRow_;
  std::string failure_;
};

}  // namespace skid
