// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Pictures through the system's OLE picture object, which draws them at any size.
// It would read icons and metafiles too; only what the saver documents reaches it,
// after its header has been read and its size found within bounds.
#include "platform/seam/pictures.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "formats/picture_header.h"
#include "platform/win32/memory_bitmap.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace skid::platform {
namespace {

// The picture object lives in COM, which every thread joins on its own:
// pictures are also decoded on the start's preparing thread. A thread leaves
// again when it ends.
struct ComMembership {
  const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~ComMembership() {
    if (SUCCEEDED(joined)) CoUninitialize();
  }
};

void joinCom() { thread_local const ComMembership membership; }

IPicture* asPicture(void* image) { return static_cast<IPicture*>(image); }

// Room for every header field the size is read from, metadata before it included.
constexpr std::size_t kHeaderBytes = 1 << 20;

// The picture object decodes at the picture's own size, so that size is what
// counts; it reads no PNG and no WebP.
bool acceptableHeader(const std::uint8_t* bytes, std::size_t count) {
  const PictureHeader header = readPictureHeader(bytes, count);
  return header.kind != PictureKind::Unknown && header.kind != PictureKind::Png && header.kind != PictureKind::Webp &&
         header.width * header.height <= kLargestPicturePixels;
}

bool acceptableFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> head(kHeaderBytes);
  file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  return acceptableHeader(head.data(), static_cast<std::size_t>(file.gcount()));
}

// The picture's size in HIMETRIC units (0.01 mm) and in pixels at the screen's
// logical resolution.
struct PictureSize {
  OLE_XSIZE_HIMETRIC himetricWidth = 0;
  OLE_YSIZE_HIMETRIC himetricHeight = 0;
  int width = 0;
  int height = 0;
};

bool measure(IPicture* picture, PictureSize& size) {
  if (FAILED(picture->get_Width(&size.himetricWidth)) || FAILED(picture->get_Height(&size.himetricHeight)))
    return false;
  HDC screen = CreateCompatibleDC(nullptr);
  if (!screen) return false;
  size.width = MulDiv(size.himetricWidth, GetDeviceCaps(screen, LOGPIXELSX), 2540);
  size.height = MulDiv(size.himetricHeight, GetDeviceCaps(screen, LOGPIXELSY), 2540);
  DeleteDC(screen);
  return size.width > 0 && size.height > 0 &&
         static_cast<std::int64_t>(size.width) * size.height <= kLargestPicturePixels;
}

// Measured at once: a picture whose size is unusable is refused.
bool measureOrRelease(IPicture* picture, PictureSize& size) {
  if (measure(picture, size)) return true;
  picture->Release();
  return false;
}

IPicture* loadFromStream(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0 || count > 0x7fffffff) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, count);
  if (!memory) return nullptr;
  void* locked = GlobalLock(memory);
  if (!locked) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(locked, bytes, count);
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // The stream owns the memory from here on and frees it on release.
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return nullptr;
  }
  IPicture* picture = nullptr;
  if (FAILED(OleLoadPicture(stream, static_cast<LONG>(count), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture))))
    picture = nullptr;
  stream->Release();
  return picture;
}

}  // namespace

Picture::Picture(void* image, int width, int height) : image_(image), width_(width), height_(height) {}

Picture::~Picture() { asPicture(image_)->Release(); }

std::unique_ptr<Picture> Picture::openFile(const std::string& path, int, int, std::string* why) {
  // The picture object gives no reason of its own.
  if (why != nullptr) *why = "it is no picture the system reads (BMP, GIF or JPEG within the size limit)";
  if (!acceptableFile(path)) return nullptr;
  joinCom();
  wchar_t widePath[MAX_PATH + 1] = L"";
  if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH)) return nullptr;
  IPicture* image = nullptr;
  if (FAILED(OleLoadPicturePath(widePath, nullptr, 0, 0, IID_IPicture, reinterpret_cast<void**>(&image))) || !image)
    return nullptr;
  PictureSize size;
  if (!measureOrRelease(image, size)) return nullptr;
  return std::unique_ptr<Picture>(new Picture(image, size.width, size.height));
}

std::unique_ptr<Picture> Picture::openMemory(const std::uint8_t* bytes, std::size_t count, int, int) {
  if (!acceptableHeader(bytes, count)) return nullptr;
  joinCom();
  IPicture* image = loadFromStream(bytes, count);
  if (!image) return nullptr;
  PictureSize size;
  if (!measureOrRelease(image, size)) return nullptr;
  return std::unique_ptr<Picture>(new Picture(image, size.width, size.height));
}

bool Picture::render(int width, int height, std::vector<std::uint8_t>& pixels) const {
  if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > kLargestPicturePixels) return false;
  PictureSize size;
  IPicture* picture = asPicture(image_);
  if (FAILED(picture->get_Width(&size.himetricWidth)) || FAILED(picture->get_Height(&size.himetricHeight)))
    return false;

  MemoryBitmap target(nullptr, width, height);
  if (!target.valid()) return false;
  // Upright: the source rectangle runs from the picture's top down, so its first
  // row lands at the top of the bottom-up bitmap.
  if (FAILED(picture->Render(target.dc(), 0, 0, width, height, 0, size.himetricHeight, size.himetricWidth,
                             -size.himetricHeight, nullptr)))
    return false;
  pixels = target.pixels();
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
  return true;
}

}  // namespace skid::platform
