// Picture files the saver does not decode itself (JPEG, GIF, BMP, PNG and
// whatever else the platform's decoder reads), opened from a file or from bytes
// in memory and drawn at any size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skid::platform {

// Pictures with more pixels than this are refused before they are decoded: a
// file's header may claim any size.
inline constexpr std::int64_t kLargestPicturePixels = std::int64_t{1} << 26;

class Picture {
 public:
  // None when the file or the bytes are not a picture the decoder reads whole.
  static std::unique_ptr<Picture> openFile(const std::string& path);
  static std::unique_ptr<Picture> openMemory(const std::uint8_t* bytes, std::size_t count);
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
  explicit Picture(void* image);
  void* image_;  // the decoder's own image
  int width_ = 0;
  int height_ = 0;
};

}  // namespace skid::platform
