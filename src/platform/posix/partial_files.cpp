// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/partial_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace skid::platform {
namespace {

// More than any program writes at once: a render's frame, sheet, two traces,
// video and animation.
constexpr int kPlaces = 16;

enum State : int { Free, Filling, Ready };

// Written by the program, read by the signal handler: the state says when the
// path may be read, and a lock-free atomic is safe in a handler.
struct Place {
  std::atomic<int> state{Free};
  char path[PATH_MAX];
};
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free);

void removeAndEnd(int number) {
  for (Place& place : places)
    if (place.state.load() == Ready) ::unlink(place.path);
  // SA_RESETHAND put the usual action back; it ends the process once this returns.
  std::raise(number);
}

}  // namespace

int rememberPartialFile(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int handle = 0; handle < kPlaces; ++handle) {
    int free = Free;
    if (!places[handle].state.compare_exchange_strong(free, Filling)) continue;
    std::memcpy(places[handle].path, path.c_str(), path.size() + 1);
    places[handle].state.store(Ready);
    return handle;
  }
  return -1;
}

void forgetPartialFile(int handle) {
  if (handle >= 0 && handle < kPlaces) places[handle].state.store(Free);
}

void removePartialFilesOnStopSignals() {
  struct sigaction action {};
  action.sa_handler = removeAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, number);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace skid::platform
