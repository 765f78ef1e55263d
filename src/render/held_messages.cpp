// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/held_messages.h"

#include "platform/seam/messages.h"

namespace skid {

void HeldMessages::add(UserMessage message) { messages_.push_back({message, false}); }

void HeldMessages::addErrorAndQuit(UserMessage message) { messages_.push_back({message, true}); }

void HeldMessages::show() {
  std::vector<Message> messages;
  messages.swap(messages_);
  for (const Message& message : messages) {
    if (message.quits) {
      platform::showErrorAndQuit(message.message);
    } else {
      platform::messageBox(message.message);
    }
  }
}

}  // namespace skid
