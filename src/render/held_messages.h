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
  // An error that ends the start, as platform::showError shows it.
  void addError(UserMessage message);
  bool empty() const { return messages_.empty(); }
  // True when one of the messages is an error the saver cannot run on, for the
  // step that shows them to return.
  bool holdsError() const;

  // Shows every message in the order held and forgets them, so none is shown
  // twice.
  void show();

 private:
  struct Message {
    UserMessage message;
    bool error = false;
  };
  std::vector<Message> messages_;
};

}  // namespace skid
