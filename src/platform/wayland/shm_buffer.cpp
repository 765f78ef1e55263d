// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace skid::platform {

ShmBuffer::~ShmBuffer() { release(); }

void ShmBuffer::release() {
  if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
  if (memory_ != nullptr) munmap(memory_, size_);
  buffer_ = nullptr;
  memory_ = nullptr;
  size_ = 0;
}

bool ShmBuffer::create(wl_shm* shm, int width, int height, int stride, std::uint32_t format) {
  release();
  if (shm == nullptr || width <= 0 || height <= 0 || stride < width) return false;
  const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // wl_shm pools are sized by a 32-bit signed number.
  if (size > 0x7fffffff) return false;
  const int fd = memfd_create("skidplane-shm", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* memory = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(size)) == 0)
    memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size));
  buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, format);
  wl_shm_pool_destroy(pool);
  close(fd);
  memory_ = memory;
  size_ = size;
  return buffer_ != nullptr;
}

}  // namespace skid::platform
