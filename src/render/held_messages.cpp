// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/held_messages.h"

#include <algorithm>

#include "platform/seam/messages.h"

namespace skid {

void HeldMessages::add(std::string_view text, std::string_view caption) {
  messages_.push_back({std::string(text), std::string(caption), false});
}

void HeldMessages::addError(std::string_view text) { messages_.push_back({std::string(text), "Error!", true}); }

bool HeldMessages::holdsError() const {
  return std::any_of(messages_.begin(), messages_.end(), [](const Message& message) { return message.error; });
}

void HeldMessages::show() {
  std::vector<Message> messages;
  messages.swap(messages_);
  for (const Message& message : messages) platform::messageBox(message.text, message.caption);
}

}  // namespace skid
