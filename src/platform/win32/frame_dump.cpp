// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/frame_dump.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/seam/gl.h"

namespace skid::platform {

namespace {

struct Piece {
  const void* bytes;
  std::size_t size;
};

// Whoever waits for the file sees it only when it is whole.
bool writeWhole(const std::string& path, std::initializer_list<Piece> pieces) {
  const std::string partial = path + ".part";
  FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out) return false;
  bool written = true;
  for (const Piece& piece : pieces) written = written && std::fwrite(piece.bytes, 1, piece.size, out) == piece.size;
  if (std::fclose(out) != 0 || !written) return false;
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace

bool writeBmp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgra) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(bgra.size());
  BITMAPFILEHEADER file{};
  file.bfType = 0x4d42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;

  return writeWhole(path, {{&file, sizeof file}, {&header, sizeof header}, {bgra.data(), bgra.size()}});
}

void dumpGrab(int width, int height, const std::vector<std::uint8_t>& rgba) {
  const char* path = std::getenv("SKIDPLANE_GRAB_DUMP");
  if (!path) return;
  std::vector<std::uint8_t> bgra = rgba;
  for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) std::swap(bgra[i], bgra[i + 2]);
  if (!writeBmp(path, width, height, bgra)) std::fprintf(stderr, "Cannot write the grab to %s\n", path);
}

FrameDump::FrameDump() {
  if (const char* path = std::getenv("SKIDPLANE_FRAME_DUMP")) path_ = path;
  const char* after = std::getenv("SKIDPLANE_FRAME_DUMP_AFTER");
  dueTick_ = GetTickCount64() + static_cast<std::uint64_t>((after ? std::atof(after) : 0.0) * 1000.0);
  if (const char* path = std::getenv("SKIDPLANE_FRAME_COUNT")) countPath_ = path;
}

void FrameDump::beforeSwap(int width, int height) {
  dumpFrame(width, height);
  countFrame();
}

void FrameDump::countFrame() {
  if (countPath_.empty()) return;
  const std::string count = std::to_string(++frames_) + "\n";
  if (!writeWhole(countPath_, {{count.data(), count.size()}})) {
    std::fprintf(stderr, "Cannot write the frame count to %s\n", countPath_.c_str());
    countPath_.clear();  // said once, not every frame
  }
}

void FrameDump::dumpFrame(int width, int height) {
  if (path_.empty() || width <= 0 || height <= 0 || GetTickCount64() < dueTick_) return;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
  if (!writeBmp(path_, width, height, pixels)) std::fprintf(stderr, "Cannot write the frame to %s\n", path_.c_str());
  path_.clear();
}

}  // namespace skid::platform
