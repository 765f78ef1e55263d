// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The typed password: one buffer of its own pages, kept out of swap and core
// dumps and out of forked children, wiped after every try and when it goes.
// Nothing else ever holds a copy but the password check's child, in a buffer
// of the same kind, and what PAM is handed there for the one check.
#pragma once
#include <cstddef>
#include <string_view>

namespace skid::platform {

class SecretBuffer {
 public:
  // Bytes of UTF-8 a password may have; what is typed beyond is dropped.
  static constexpr std::size_t kLongest = 1023;

  // Whether the user hears that the pages could not be kept out of swap (a
  // memory lock limit): the password check's own copy says nothing, since the
  // prompt's buffer has said it already.
  enum class SwapWarning { Tell, Silent };

  explicit SecretBuffer(SwapWarning warning = SwapWarning::Tell);
  ~SecretBuffer();
  SecretBuffer(const SecretBuffer&) = delete;
  SecretBuffer& operator=(const SecretBuffer&) = delete;

  // False when the memory could not be had; nothing can be typed then.
  bool usable() const { return bytes_ != nullptr; }

  // Adds typed text; false, adding nothing, when it does not fit whole.
  bool append(std::string_view text);
  // Takes away the last character, all of its bytes.
  void removeLast();
  void wipe();
  // The text fd holds up to its end, in place of what was there; false, with
  // nothing kept, when the read failed or more came than fits.
  bool readFrom(int fd);

  // Zero-terminated.
  const char* text() const { return bytes_ != nullptr ? bytes_ : ""; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Characters, not bytes: one dot each on the prompt.
  std::size_t characters() const;

 private:
  char* bytes_ = nullptr;
  std::size_t mapped_ = 0;
  std::size_t size_ = 0;
  bool lockedInMemory_ = false;
};

}  // namespace skid::platform
