// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/partial_files.h"

#include <unistd.h>

#include <pthread.h>

#include <array>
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
  int folder = -1;  // the name is relative to it: the folder it was made in, wherever that is now
  char name[NAME_MAX + 1];
};
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free);

// Every signal whose default action ends the process and that a writer meets:
// asked to end, its terminal gone, its pipe's reader gone, its file too large.
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : kEndingSignals) sigaddset(&set, number);
  return set;
}

void removeAndEnd(int number) {
  for (Place& place : places)
    if (place.state.load() == Ready) ::unlinkat(place.folder, place.name, 0);
  // SA_RESETHAND put the usual action back; it ends the process once this returns.
  std::raise(number);
}

}  // namespace

int rememberPartialFile(int folder, const std::string& name) {
  if (name.size() > NAME_MAX) return -1;
  for (int handle = 0; handle < kPlaces; ++handle) {
    int free = Free;
    if (!places[handle].state.compare_exchange_strong(free, Filling)) continue;
    places[handle].folder = folder;
    std::memcpy(places[handle].name, name.c_str(), name.size() + 1);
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
  action.sa_mask = endingSignals();
  for (const int number : kEndingSignals) {
    struct sigaction inherited {};
    if (sigaction(number, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

StopSignalsHeld::StopSignalsHeld() {
  const sigset_t held = endingSignals();
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

StopSignalsHeld::~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace skid::platform
