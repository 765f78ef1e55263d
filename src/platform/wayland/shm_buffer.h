// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A wl_buffer in shared memory that we map too: for the screen copy to fill, for
// the black of outputs the scene does not cover and for the minimal lock.
#pragma once
#include <wayland-client.h>

#include <cstddef>
#include <cstdint>

namespace skid::platform {

class ShmBuffer {
 public:
  ShmBuffer() = default;
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  // Zero-filled; false when the memory or the buffer cannot be had.
  [[nodiscard]] bool create(wl_shm* shm, int width, int height, int stride, std::uint32_t format);

  wl_buffer* buffer() const { return buffer_; }
  const std::uint8_t* bytes() const { return static_cast<const std::uint8_t*>(memory_); }
  std::uint8_t* pixels() { return static_cast<std::uint8_t*>(memory_); }
  std::size_t size() const { return size_; }

 private:
  void release();

  wl_buffer* buffer_ = nullptr;
  void* memory_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace skid::platform
