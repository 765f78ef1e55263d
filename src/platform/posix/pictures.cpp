// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Pictures through GdkPixbuf, whose decoder for each kind is named outright: BMP
// (run-length ones too), baseline and progressive JPEG, GIF, PNG and WebP (the
// last through its own loader, webp-pixbuf-loader on Debian), and SVG drawings
// (librsvg's loader, librsvg2-common) in files drawn at a known size, which the
// drawing is rendered at. Whatever other loaders are installed (TIFF, XPM...) are
// never asked.
#include "platform/seam/pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/process_state.h"
#include "formats/bmp_rle_check.h"
#include "formats/picture_header.h"
#include "formats/svg_text.h"

namespace skid::platform {
namespace {

// Small enough that a decoder told to stop (the saver is ending) stops soon.
constexpr std::size_t kChunk = 16 * 1024;
// Enough for the metadata a camera writes before a JPEG's size.
constexpr std::size_t kHeaderBytes = 1 << 20;
// Room for the largest picture decoded, stored without compression.
constexpr std::int64_t kLargestPictureFile = kLargestDecodedPixels * 4 + (1 << 20);
// The desktops' own drawings take a few hundred kilobytes; librsvg keeps a
// drawing's whole document in memory while it renders it.
constexpr std::int64_t kLargestSvgFile = 8 << 20;
// A picture that takes longer is given up: it would hold up the saver's start.
constexpr auto kDecodingBudget = std::chrono::seconds(5);

const char* loaderName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp: return "bmp";
    case PictureKind::Gif: return "gif";
    case PictureKind::Jpeg: return "jpeg";
    case PictureKind::Png: return "png";
    case PictureKind::Webp: return "webp";
    case PictureKind::Svg: return "svg";
    default: return nullptr;
  }
}

// Feeds bytes to the GdkPixbufLoader of the header's kind. The decoder reports
// the size again before it allocates anything; a size other than the header's
// stops it (a size of 0 x 0 is its way to stop). A JPEG is asked for the smaller
// size it is to be decoded at. Some of its decoders keep quiet about data that end
// early (BMP, PNG) and show the rows they got; a picture counts only when every
// row was delivered.
class Decoder {
 public:
  Decoder(const PictureHeader& header, PictureSize decoded)
      : loader_(gdk_pixbuf_loader_new_with_type(loaderName(header.kind), nullptr)),
        header_(header),
        decoded_(decoded),
        deadline_(std::chrono::steady_clock::now() + kDecodingBudget) {
    if (loader_ == nullptr) return;
    g_signal_connect(loader_, "size-prepared", G_CALLBACK(&Decoder::sizePrepared), this);
    g_signal_connect(loader_, "area-updated", G_CALLBACK(&Decoder::areaUpdated), this);
  }
  ~Decoder() {
    if (loader_ == nullptr) return;
    if (!closed_) gdk_pixbuf_loader_close(loader_, nullptr);
    g_object_unref(loader_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // False once the decoder failed, refused the picture, ran out of time or the
  // saver was asked to end; why() says which.
  bool write(const std::uint8_t* bytes, std::size_t count) {
    if (loader_ == nullptr) return refuse("no decoder for its kind is installed");
    if (refused_) return refuse(kDamaged);
    if (std::chrono::steady_clock::now() > deadline_) return refuse("decoding it took too long: gave up after 5 s");
    if (processState().quit.posted()) return refuse("the program is ending");
    return (gdk_pixbuf_loader_write(loader_, bytes, count, nullptr) && !refused_) || refuse(kDamaged);
  }

  bool writeAll(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t done = 0; done < count; done += kChunk)
      if (!write(bytes + done, std::min(kChunk, count - done))) return false;
    return true;
  }

  // The first frame as a new reference, or none when the data were incomplete,
  // damaged or refused.
  GdkPixbuf* finish() {
    if (loader_ == nullptr) return refuse("no decoder for its kind is installed"), nullptr;
    closed_ = true;
    if (!gdk_pixbuf_loader_close(loader_, nullptr) || refused_) return refuse(kDamaged), nullptr;
    GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader_);
    if (image == nullptr || !wholeImageDelivered(image)) return refuse(kDamaged), nullptr;
    if (gdk_pixbuf_get_bits_per_sample(image) != 8 || gdk_pixbuf_get_colorspace(image) != GDK_COLORSPACE_RGB ||
        static_cast<std::int64_t>(gdk_pixbuf_get_width(image)) * gdk_pixbuf_get_height(image) > kLargestDecodedPixels)
      return refuse("its decoder delivered pixels of a kind or size the saver does not take"), nullptr;
    return GDK_PIXBUF(g_object_ref(image));
  }

  const std::string& why() const { return why_; }

 private:
  // A GIF's frame may cover only part of its logical screen, the rest staying
  // transparent, as picture viewers show it; its decoder reports data that end
  // early by itself. Other decoders are trusted only with every row delivered.
  bool wholeImageDelivered(GdkPixbuf* image) const {
    return header_.kind == PictureKind::Gif || rowsDelivered_ >= gdk_pixbuf_get_height(image);
  }

  static void sizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer self) {
    auto* decoder = static_cast<Decoder*>(self);
    const PictureHeader& header = decoder->header_;
    // A GIF's frame may be smaller than its screen; a drawing is as large as it
    // says, and rendered at the size asked for.
    bool asRead = width == header.width && height == header.height;
    if (header.kind == PictureKind::Gif)
      asRead = width > 0 && height > 0 && width <= header.width && height <= header.height;
    if (header.kind == PictureKind::Svg) {
      decoder->decoded_ = svgRenderedSize({width, height}, decoder->decoded_);
      asRead = decoder->decoded_.pixels() > 0;
      if (!asRead) decoder->refuse("its drawing is too large or too narrow for the pixels the saver decodes");
    }
    if (!asRead) {
      decoder->refused_ = true;
      gdk_pixbuf_loader_set_size(loader, 0, 0);
      return;
    }
    const PictureSize& decoded = decoder->decoded_;
    if (decoded.width != width || decoded.height != height)
      gdk_pixbuf_loader_set_size(loader, static_cast<int>(decoded.width), static_cast<int>(decoded.height));
    decoder->delivered_.assign(static_cast<std::size_t>(decoded.height), false);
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
  PictureHeader header_;
  PictureSize decoded_;
  std::chrono::steady_clock::time_point deadline_;
  std::vector<bool> delivered_;
  int rowsDelivered_ = 0;
  bool refused_ = false;
  bool closed_ = false;
  std::string why_;

  static constexpr const char* kDamaged = "it is damaged or cut short";
  // The first reason counts: the later ones follow from it.
  bool refuse(const char* why) {
    if (why_.empty()) why_ = why;
    return false;
  }
};

// Whether the header promises a picture the saver decodes, and if not, why.
bool withinBounds(const PictureHeader& header, PictureSize drawn, std::string& why) {
  if (pictureWithinBounds(header, drawn)) return true;
  if (header.kind == PictureKind::Unknown)
    why = "it is not a picture the saver reads (BMP, GIF, JPEG, PNG, WebP or SVG), or its header is damaged";
  else
    why = "it is too large: " + std::to_string(header.width) + " x " + std::to_string(header.height) +
          " pixels, more than the saver decodes (" + std::to_string(kLargestDecodedPixels) + " pixels)";
  return false;
}

// The picture from its header on: the bytes so far, then the rest of the file
// when there is one. A GIF's decoder sees its first frame only, and then the end.
GdkPixbuf* decode(const PictureHeader& header, PictureSize drawn, const std::uint8_t* bytes, std::size_t count,
                  std::ifstream* rest, std::string& why) {
  if (!withinBounds(header, drawn, why)) return nullptr;
  // A loader closed before any byte reached it keeps some of its state (librsvg's).
  if (processState().quit.posted()) {
    why = "the program is ending";
    return nullptr;
  }
  const PictureSize decoded = decodedPictureSize(header, drawn);
  Decoder decoder(header, decoded);
  const auto refused = [&]() -> GdkPixbuf* {
    why = decoder.why();
    return nullptr;
  };
  if (header.kind == PictureKind::Gif) {
    static constexpr std::uint8_t kTrailer = 0x3b;
    if (!decoder.writeAll(bytes, header.firstFrameEnd)) return refused();
    if (header.firstFrameEnd < count && !decoder.write(&kTrailer, 1)) return refused();
  } else if (!decoder.writeAll(bytes, count)) {
    return refused();
  }
  if (rest != nullptr) {
    std::vector<std::uint8_t> chunk(kChunk);
    while (rest->read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size())) ||
           rest->gcount() > 0) {
      if (!decoder.write(chunk.data(), static_cast<std::size_t>(rest->gcount()))) return refused();
    }
    if (!rest->eof()) {
      why = "reading it failed";
      return nullptr;
    }
  }
  GdkPixbuf* image = decoder.finish();
  return image != nullptr ? image : refused();
}

// A whole picture in memory, its run-length BMP runs checked first.
GdkPixbuf* decodeBytes(const std::uint8_t* bytes, std::size_t count, PictureSize drawn, std::string& why) {
  if (bytes == nullptr || count == 0) {
    why = "it is empty";
    return nullptr;
  }
  if (!bmpRunsStayInside(bytes, count)) {
    why = "it is damaged: its runs of pixels reach outside the picture";
    return nullptr;
  }
  return decode(readPictureHeader(bytes, count), drawn, bytes, count, nullptr, why);
}

// librsvg renders a whole drawing when its loader closes, beyond the reach of
// the decoder's deadline; so a drawing is decoded on a thread of its own, waited
// for as long as any picture, and left to finish by itself when it takes longer
// or the saver is to end. The thread then frees what it made.
struct DrawingWork {
  std::mutex guard;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  GdkPixbuf* image = nullptr;
  std::string why;
};

GdkPixbuf* decodeDrawing(const PictureHeader& header, PictureSize drawn, std::vector<std::uint8_t> bytes,
                         std::string& why) {
  auto work = std::make_shared<DrawingWork>();
  std::thread([work, header, drawn, bytes = std::move(bytes)] {
    std::string reason;
    GdkPixbuf* image = decode(header, drawn, bytes.data(), bytes.size(), nullptr, reason);
    const std::lock_guard<std::mutex> lock(work->guard);
    if (work->abandoned) {
      if (image != nullptr) g_object_unref(image);
      return;
    }
    work->image = image;
    work->why = std::move(reason);
    work->done = true;
    work->finished.notify_all();
  }).detach();
  constexpr auto kLook = std::chrono::milliseconds(20);
  const auto deadline = std::chrono::steady_clock::now() + kDecodingBudget;
  std::unique_lock<std::mutex> lock(work->guard);
  while (!work->finished.wait_for(lock, kLook, [&] { return work->done; })) {
    const bool late = std::chrono::steady_clock::now() > deadline;
    if (!late && !processState().quit.posted()) continue;
    work->abandoned = true;
    why = late ? "decoding it took too long: gave up after 5 s" : "the program is ending";
    return nullptr;
  }
  why = std::move(work->why);
  return work->image;
}

// Colour c seen through alpha a over black, rounded.
guchar overBlack(guchar c, guchar a) { return static_cast<guchar>((c * a + 127) / 255); }

}  // namespace

// The picture's own size, whatever size it was decoded at.
Picture::Picture(void* image, int width, int height) : image_(image), width_(width), height_(height) {}

Picture::~Picture() { g_object_unref(image_); }

std::unique_ptr<Picture> Picture::openFile(const std::string& path, int drawnWidth, int drawnHeight, std::string* why) {
  std::string ignored;
  std::string& reason = why != nullptr ? *why : ignored;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = "it is not a regular file";
    return nullptr;
  }
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(std::min<std::size_t>(kHeaderBytes, static_cast<std::size_t>(info.st_size)));
  errno = 0;
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    reason = errno != 0 ? std::strerror(errno) : "it cannot be read";
    return nullptr;
  }
  PictureHeader header = readPictureHeader(bytes.data(), bytes.size());
  const PictureSize drawn{drawnWidth, drawnHeight};
  const bool drawing = header.kind == PictureKind::Unknown && looksLikeSvg(bytes.data(), bytes.size());
  if (drawing) header = svgPictureHeader(drawn);
  if (drawing && header.kind == PictureKind::Unknown) {
    reason = "it is an SVG drawing, which is read only where the size it is drawn at is known";
    return nullptr;
  }
  if (!withinBounds(header, drawn, reason)) return nullptr;
  // JPEG and PNG stream through the decoder; BMP, GIF and SVG are read whole
  // first, and need no more room than the pixels they hold.
  if (header.kind == PictureKind::Jpeg || header.kind == PictureKind::Png) {
    GdkPixbuf* image = decode(header, drawn, bytes.data(), bytes.size(), &file, reason);
    if (image == nullptr) return nullptr;
    return std::unique_ptr<Picture>(
        new Picture(image, static_cast<int>(header.width), static_cast<int>(header.height)));
  }
  if (info.st_size > (drawing ? kLargestSvgFile : kLargestPictureFile)) {
    reason = "it is too large: " + std::to_string(info.st_size) + " bytes";
    return nullptr;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  const auto done = static_cast<std::streamsize>(std::min<std::size_t>(kHeaderBytes, bytes.size()));
  if (!file.read(reinterpret_cast<char*>(bytes.data()) + done, static_cast<std::streamsize>(bytes.size()) - done)) {
    reason = "reading it failed";
    return nullptr;
  }
  if (drawing) {
    // A drawing's own size is the one it was rendered at.
    GdkPixbuf* image = decodeDrawing(header, drawn, std::move(bytes), reason);
    if (image == nullptr) return nullptr;
    return std::unique_ptr<Picture>(new Picture(image, gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image)));
  }
  GdkPixbuf* image = decodeBytes(bytes.data(), bytes.size(), drawn, reason);
  if (image == nullptr) return nullptr;
  return std::unique_ptr<Picture>(new Picture(image, static_cast<int>(header.width), static_cast<int>(header.height)));
}

std::unique_ptr<Picture> Picture::openMemory(const std::uint8_t* bytes, std::size_t count, int drawnWidth,
                                             int drawnHeight) {
  std::string ignored;
  GdkPixbuf* image = decodeBytes(bytes, count, {drawnWidth, drawnHeight}, ignored);
  if (image == nullptr) return nullptr;
  const PictureHeader header = readPictureHeader(bytes, count);
  return std::unique_ptr<Picture>(new Picture(image, static_cast<int>(header.width), static_cast<int>(header.height)));
}

bool Picture::render(int width, int height, std::vector<std::uint8_t>& pixels) const {
  if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > kLargestPicturePixels) return false;
  GdkPixbuf* source = GDK_PIXBUF(image_);
  GdkPixbuf* scaled = (width == gdk_pixbuf_get_width(source) && height == gdk_pixbuf_get_height(source))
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
