// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the whole process shares, in one record: the random generator every
// choice draws from, the request to end the message loop, and where messages to
// the user go. Everything else has an owner that hands it down.
#pragma once
#include <atomic>
#include <climits>
#include <functional>
#include <string_view>
#include <utility>

#include "core/random.h"

namespace skid {

// Asks the message loop to end, as the quit message does; the first request's
// exit code wins. Atomic: input handlers and the frame may post from different
// threads.
class QuitRequest {
 public:
  // True when this request is the first.
  bool post(int exitCode) {
    int none = kNone;
    return state_.compare_exchange_strong(none, exitCode);
  }
  bool posted() const { return state_ != kNone; }
  int exitCode() const {
    const int state = state_;
    return state == kNone ? 0 : state;
  }
  // Forgets a pending request; only for tests and for hosts that run several
  // savers in one process.
  void clear() { state_ = kNone; }

 private:
  static constexpr int kNone = INT_MIN;
  std::atomic<int> state_{kNone};
};

// A desktop host installs a sink that shows a real dialog; tests install one that
// records the messages. An empty function removes it.
using MessageSink = std::function<void(std::string_view text, std::string_view caption)>;

class MessageChannel {
 public:
  void setSink(MessageSink sink) { sink_ = std::move(sink); }
  // Writes the message to standard error, so headless runs and tests see it even
  // where no desktop exists, then hands it to the sink. False when there is no
  // sink, for the platform to show the message its own way.
  bool deliver(std::string_view text, std::string_view caption) const;

 private:
  MessageSink sink_;
};

struct ProcessState {
  RandomGenerator random;
  QuitRequest quit;
  MessageChannel messages;
};

ProcessState& processState();

}  // namespace skid
