// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/process_state.h"

#include <cstdio>

namespace skid {

bool MessageChannel::deliver(std::string_view text, std::string_view caption) const {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(), static_cast<int>(text.size()),
               text.data());
  std::fflush(stderr);
  if (!sink_) return false;
  sink_(text, caption);
  return true;
}

ProcessState& processState() {
  static ProcessState state;
  return state;
}

}  // namespace skid
