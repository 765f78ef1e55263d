#include "apps/render/contact_sheet.h"

#include <algorithm>

#include "platform/offscreen/png_file.h"

namespace skid {

void ContactSheet::add(const std::vector<std::uint8_t>& pixels, int width, int height) {
  const int factor = std::max(1, width / thumbnailWidth_);
  Thumbnail thumb{width / factor, height / factor, {}};
  thumb.rgbaBottomUp.resize(static_cast<std::size_t>(thumb.width) * thumb.height * 4);
  // A box filter: every thumbnail pixel is the mean of factor x factor pixels.
  for (int y = 0; y < thumb.height; ++y)
    for (int x = 0; x < thumb.width; ++x)
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += pixels[(static_cast<std::size_t>(y * factor + dy) * width + (x * factor + dx)) * 4 + c];
        thumb.rgbaBottomUp[(static_cast<std::size_t>(y) * thumb.width + x) * 4 + c] =
            static_cast<std::uint8_t>(sum / (factor * factor));
      }
  thumbnails_.push_back(std::move(thumb));
}

bool ContactSheet::write(const std::string& path, std::string& failure) const {
  if (thumbnails_.empty()) {
    failure = "no frame was written";
    return false;
  }
  constexpr int kGap = 4;
  const int cellWidth = thumbnails_.front().width, cellHeight = thumbnails_.front().height;
  const int columns = std::min(columns_, count());
  const int rows = (count() + columns - 1) / columns;
  const int width = columns * (cellWidth + kGap) + kGap, height = rows * (cellHeight + kGap) + kGap;
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * height * 4, 40);
  for (int i = 0; i < count(); ++i) {
    const Thumbnail& thumb = thumbnails_[static_cast<std::size_t>(i)];
    const int left = kGap + (i % columns) * (cellWidth + kGap);
    // Rows are stored bottom first, so the first frame's row of cells goes last.
    const int bottom = kGap + (rows - 1 - i / columns) * (cellHeight + kGap);
    for (int y = 0; y < std::min(thumb.height, cellHeight); ++y)
      std::copy_n(thumb.rgbaBottomUp.begin() + static_cast<std::ptrdiff_t>(y) * thumb.width * 4,
                  std::min(thumb.width, cellWidth) * 4,
                  sheet.begin() + (static_cast<std::ptrdiff_t>(bottom + y) * width + left) * 4);
  }
  return platform::writePng(path, sheet, width, height, &failure);
}

}  // namespace skid
