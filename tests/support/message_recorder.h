// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Records the messages the code under test shows, and forgets any quit request
// it posted, for the lifetime of the recorder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/process_state.h"
#include "platform/seam/messages.h"

namespace skid::testing {

struct ShownMessage {
  std::string text;
  std::string caption;
  bool operator==(const ShownMessage&) const = default;
};

class MessageRecorder {
 public:
  MessageRecorder() {
    processState().quit.clear();
    processState().messages.setSink([this](std::string_view text, std::string_view caption) {
      messages_.push_back({std::string(text), std::string(caption)});
    });
  }
  ~MessageRecorder() {
    processState().messages.setSink({});
    processState().quit.clear();
  }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  const std::vector<ShownMessage>& messages() const { return messages_; }
  // The one message shown, or an empty one when there were none or several.
  ShownMessage only() const { return messages_.size() == 1 ? messages_.front() : ShownMessage{}; }
  void clear() { messages_.clear(); }

 private:
  std::vector<ShownMessage> messages_;
};

}  // namespace skid::testing
