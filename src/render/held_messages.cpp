// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/held_messages.h"

#include <algorithm>

#include "platform/seam/messages.h"

namespace skid {

void HeldMessages::add(UserMessage message) { messages_.push_back({message, false}); }

void HeldMessages::addError(UserMessage message) { messages_.push_back({message, true}); }

bool HeldMessages::holdsError() const {
  return std::any_of(messages_.begin(), messages_.end(), [](const Message& message) { return message.error; });
}

void HeldMessages::show() {
  std::vector<Message> messages;
  messages.swap(messages_);
  for (const Message& message : messages) platform::messageBox(message.message);
}

}  // namespace skid
