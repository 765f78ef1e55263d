// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Messages found where they cannot be shown yet: the start's preparing thread
// keeps them, and the GL thread shows them at the point of the start where they
// belong, so the user sees the same messages in the same order either way.
#pragma once
#include <vector>

#include "core/user_message.h"

namespace skid {

class HeldMessages {
 public:
  // A message box to show later, as platform::messageBox would.
  void add(UserMessage message);
  // An error that ends the saver, as platform::showErrorAndQuit would.
  void addErrorAndQuit(UserMessage message);
  bool empty() const { return messages_.empty(); }

  // Shows every message in the order held, posting the quit request where one
  // was asked for, and forgets them, so none is shown twice.
  void show();

 private:
  struct Message {
    UserMessage message;
    bool quits = false;
  };
  std::vector<Message> messages_;
};

}  // namespace skid
