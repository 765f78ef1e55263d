// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Picture files the saver does not decode itself (BMP, GIF, JPEG and PNG, told
// apart by their content, never by their name), opened from a file or from bytes
// in memory and drawn at any size. A header that promises more pixels than the
// saver spends memory on is refused before anything is decoded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skid::platform {

// No picture is drawn with more pixels than this.
inline constexpr std::int64_t kLargestPicturePixels = std::int64_t{1} << 26;

class Picture {
 public:
  // None when the file or the bytes are not a picture the decoder reads whole.
  // drawnWidth x drawnHeight is the largest size the picture will be drawn at
  // (0 x 0: its own): a large picture may then be decoded at a smaller size of at
  // least that many pixels each way, which is all its drawing needs. Decoding
  // gives up after a few seconds, or at once when the saver is asked to end.
  // why, when given, receives the reason for a refusal: not a regular file, not a
  // picture, too large, damaged or cut short, too slow.
  static std::unique_ptr<Picture> openFile(const std::string& path, int drawnWidth = 0, int drawnHeight = 0,
                                           std::string* why = nullptr);
  static std::unique_ptr<Picture> openMemory(const std::uint8_t* bytes, std::size_t count, int drawnWidth = 0,
                                             int drawnHeight = 0);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The picture's own size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // The whole picture scaled to width x height, proportions not kept: 4 bytes per
  // pixel in memory order B, G, R, 0, the bottom row first. Transparent parts
  // show black. False for a size of no pixels or too many.
  bool render(int width, int height, std::vector<std::uint8_t>& pixels) const;

 private:
  Picture(void* image, int width, int height);
  void* image_;  // the decoder's own image, perhaps smaller than the picture
  int width_ = 0;
  int height_ = 0;
};

}  // namespace skid::platform
