#include "platform/x11/screen_stretch.h"

#include <cstring>

namespace skid::platform {

void stretchToBottomUp(const ScreenPixels& source, int width, int height, std::vector<std::uint8_t>& out) {
  out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  if (source.width <= 0 || source.height <= 0) return;
  const std::size_t sourceRow = static_cast<std::size_t>(source.width) * 4;
  for (int row = 0; row < height; ++row) {
    // Row 0 in memory is the picture's bottom row.
    const int pictureRow = height - 1 - row;
    const std::int64_t sourceY = static_cast<std::int64_t>(pictureRow) * source.height / height;
    const std::uint8_t* from = source.bytes.data() + static_cast<std::size_t>(sourceY) * sourceRow;
    std::uint8_t* to = out.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const std::int64_t sourceX = static_cast<std::int64_t>(x) * source.width / width;
      std::memcpy(to + static_cast<std::size_t>(x) * 4, from + static_cast<std::size_t>(sourceX) * 4, 4);
    }
  }
}

}  // namespace skid::platform
