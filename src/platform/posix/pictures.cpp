// Pictures through GdkPixbuf, which reads BMP (run-length ones too), baseline and
// progressive JPEG, GIF, PNG and more.
#include "platform/pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/posix/bmp_rle_check.h"

namespace skid::platform {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
// Room for the largest picture accepted, stored without compression.
constexpr std::streamoff kLargestPictureFile = kLargestPicturePixels * 4 + (1 << 20);

bool acceptableSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width * height <= kLargestPicturePixels;
}

// Feeds bytes to a GdkPixbufLoader. A header that claims too many pixels stops
// the decoder before it allocates them: a size of 0 x 0 is its way to stop. Some
// of its decoders keep quiet about data that end early (BMP, PNG) and show the
// rows they got; a picture counts only when every row was delivered.
class Decoder {
 public:
  Decoder() : loader_(gdk_pixbuf_loader_new()) {
    g_signal_connect(loader_, "size-prepared", G_CALLBACK(&Decoder::sizePrepared), this);
    g_signal_connect(loader_, "area-updated", G_CALLBACK(&Decoder::areaUpdated), this);
  }
  ~Decoder() {
    if (!closed_) gdk_pixbuf_loader_close(loader_, nullptr);
    g_object_unref(loader_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool write(const std::uint8_t* bytes, std::size_t count) {
    return !refused_ && gdk_pixbuf_loader_write(loader_, bytes, count, nullptr) && !refused_;
  }

  // The first frame as a new reference, or none when the data were incomplete,
  // damaged or refused.
  GdkPixbuf* finish() {
    closed_ = true;
    if (!gdk_pixbuf_loader_close(loader_, nullptr) || refused_) return nullptr;
    GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader_);
    if (image == nullptr || !wholeImageDelivered(image) || gdk_pixbuf_get_bits_per_sample(image) != 8 ||
        gdk_pixbuf_get_colorspace(image) != GDK_COLORSPACE_RGB ||
        !acceptableSize(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image))) {
      return nullptr;
    }
    return GDK_PIXBUF(g_object_ref(image));
  }

 private:
  // A GIF's frame may cover only part of its logical screen, the rest staying
  // transparent, as picture viewers show it; its decoder reports data that end
  // early by itself. Other decoders are trusted only with every row delivered.
  bool wholeImageDelivered(GdkPixbuf* image) const {
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader_);
    gchar* name = format != nullptr ? gdk_pixbuf_format_get_name(format) : nullptr;
    const bool gif = name != nullptr && std::string_view(name) == "gif";
    g_free(name);
    return gif || rowsDelivered_ >= gdk_pixbuf_get_height(image);
  }

  static void sizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer self) {
    auto* decoder = static_cast<Decoder*>(self);
    if (acceptableSize(width, height)) {
      decoder->delivered_.assign(static_cast<std::size_t>(height), false);
      return;
    }
    decoder->refused_ = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }

  static void areaUpdated(GdkPixbufLoader*, int, int y, int, int height, gpointer self) {
    auto* decoder = static_cast<Decoder*>(self);
    const int rows = static_cast<int>(decoder->delivered_.size());
    for (int row = std::max(y, 0); row < std::min(y + height, rows); ++row) {
      if (!decoder->delivered_[static_cast<std::size_t>(row)]) {
        decoder->delivered_[static_cast<std::size_t>(row)] = true;
        ++decoder->rowsDelivered_;
      }
    }
  }

  GdkPixbufLoader* loader_;
  std::vector<bool> delivered_;
  int rowsDelivered_ = 0;
  bool refused_ = false;
  bool closed_ = false;
};

// Colour c seen through alpha a over black, rounded.
guchar overBlack(guchar c, guchar a) { return static_cast<guchar>((c * a + 127) / 255); }

}  // namespace

Picture::Picture(void* image)
    : image_(image), width_(gdk_pixbuf_get_width(GDK_PIXBUF(image))), height_(gdk_pixbuf_get_height(GDK_PIXBUF(image))) {}

Picture::~Picture() { g_object_unref(image_); }

std::unique_ptr<Picture> Picture::openFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestPictureFile) return nullptr;
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
  return openMemory(bytes.data(), bytes.size());
}

std::unique_ptr<Picture> Picture::openMemory(const std::uint8_t* bytes, std::size_t count) {
  if (bytes == nullptr || count == 0 || !bmpRunsStayInside(bytes, count)) return nullptr;
  Decoder decoder;
  for (std::size_t done = 0; done < count; done += kChunk) {
    if (!decoder.write(bytes + done, std::min(kChunk, count - done))) return nullptr;
  }
  GdkPixbuf* image = decoder.finish();
  return image ? std::unique_ptr<Picture>(new Picture(image)) : nullptr;
}

bool Picture::render(int width, int height, std::vector<std::uint8_t>& pixels) const {
  if (!acceptableSize(width, height)) return false;
  GdkPixbuf* source = GDK_PIXBUF(image_);
  GdkPixbuf* scaled = (width == width_ && height == height_)
                          ? GDK_PIXBUF(g_object_ref(source))
                          : gdk_pixbuf_scale_simple(source, width, height, GDK_INTERP_BILINEAR);
  if (scaled == nullptr) return false;

  const int channels = gdk_pixbuf_get_n_channels(scaled);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(scaled);
  const int stride = gdk_pixbuf_get_rowstride(scaled);
  const guchar* rows = gdk_pixbuf_read_pixels(scaled);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  std::uint8_t* out = pixels.data();
  for (int y = height - 1; y >= 0; --y) {  // the picture's bottom row comes first
    const guchar* in = rows + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, in += channels, out += 4) {
      guchar alpha = hasAlpha ? in[3] : 255;
      out[0] = overBlack(in[2], alpha);
      out[1] = overBlack(in[1], alpha);
      out[2] = overBlack(in[0], alpha);
    }
  }
  g_object_unref(scaled);
  return true;
}

}  // namespace skid::platform
