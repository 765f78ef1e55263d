// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/secret_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

SecretBuffer::SecretBuffer(SwapWarning warning) {
  const long page = ::sysconf(_SC_PAGESIZE);
  const std::size_t pageSize = page > 0 ? static_cast<std::size_t>(page) : 4096;
  mapped_ = (kLongest + 1 + pageSize - 1) / pageSize * pageSize;
  void* memory = ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    mapped_ = 0;
    return;
  }
  bytes_ = static_cast<char*>(memory);
  lockedInMemory_ = ::mlock(bytes_, mapped_) == 0;
  if (!lockedInMemory_ && warning == SwapWarning::Tell) messageBox(UserMessage::PasswordNotLockedInMemory);
  ::madvise(bytes_, mapped_, MADV_DONTDUMP);
  ::madvise(bytes_, mapped_, MADV_DONTFORK);
}

SecretBuffer::~SecretBuffer() {
  if (bytes_ == nullptr) return;
  ::explicit_bzero(bytes_, mapped_);
  if (lockedInMemory_) ::munlock(bytes_, mapped_);
  ::munmap(bytes_, mapped_);
}

bool SecretBuffer::append(std::string_view text) {
  if (bytes_ == nullptr || text.size() > kLongest - size_) return false;
  std::memcpy(bytes_ + size_, text.data(), text.size());
  size_ += text.size();
  bytes_[size_] = '\0';
  return true;
}

void SecretBuffer::removeLast() {
  while (size_ > 0) {
    const char removed = bytes_[--size_];
    bytes_[size_] = '\0';
    if (!continuationByte(removed)) break;
  }
}

void SecretBuffer::wipe() {
  if (bytes_ != nullptr) ::explicit_bzero(bytes_, size_ + 1);
  size_ = 0;
}

bool SecretBuffer::readFrom(int fd) {
  wipe();
  if (bytes_ == nullptr) return false;
  // One byte more than fits tells a text too long from one that fits exactly.
  while (size_ <= kLongest) {
    const ssize_t count = ::read(fd, bytes_ + size_, kLongest + 1 - size_);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    if (count == 0) {
      bytes_[size_] = '\0';
      return true;
    }
    size_ += static_cast<std::size_t>(count);
  }
  wipe();
  return false;
}

std::size_t SecretBuffer::characters() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < size_; ++i)
    if (!continuationByte(bytes_[i])) ++count;
  return count;
}

}  // namespace skid::platform
