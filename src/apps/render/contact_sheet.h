// Frames side by side in one picture, to see a whole run at a glance.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid {

class ContactSheet {
 public:
  // Thumbnails are shrunk by a whole factor to about this width.
  explicit ContactSheet(int thumbnailWidth = 320, int columns = 5)
      : thumbnailWidth_(thumbnailWidth), columns_(columns) {}

  // A frame as RGBA bytes, bottom row first.
  void add(const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height);
  // False with the reason in failure when there is nothing to write or the file
  // cannot be written.
  bool write(const std::string& path, std::string& failure) const;
  int count() const { return static_cast<int>(thumbnails_.size()); }

 private:
  struct Thumbnail {
    int width;
    int height;
    std::vector<std::uint8_t> rgbaBottomUp;
  };
  int thumbnailWidth_;
  int columns_;
  std::vector<Thumbnail> thumbnails_;
};

}  // namespace skid
