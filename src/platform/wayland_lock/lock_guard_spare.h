// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's spare guard: the program run again by the locker once it locks,
// as a child of its own, watching the guard and the locker. While the guard
// lives the spare does nothing. When the locker ends without the unlock and the
// guard is gone too (killed first, or both at once), the spare becomes the
// guard and starts a locker that takes the abandoned lock over; while the guard
// is gone it also watches the locker's beat as the guard did. The locker starts
// another spare whenever its spare is gone, so that no single death, and no
// two at once of guard and locker, leaves the session locked for good.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/wayland_lock/lock_guard.h"

namespace skid::platform {

struct SpareOrders {
  pid_t guard = -1;
  pid_t locker = -1;
  int reports = -1;  // the reading end of the locker's reports to the spare
};

// The orders this process was started with as a spare, taken out of its
// environment so that no locker it starts inherits them; none for any other
// start, and none unless they name this process's parent as the locker and a
// pipe it holds.
std::optional<SpareOrders> takeSpareOrders();

// Watches as a spare until the unlock, the end of what there is to guard, or
// the locker's end; true when this process is to guard the lock from now on.
bool watchAsSpare(const SpareOrders& orders, const GuardPolicy& policy = {});

// The locker's side: one spare running, started again when it is gone.
class SpareGuard {
 public:
  explicit SpareGuard(pid_t guard) : guard_(guard) {}
  ~SpareGuard();
  SpareGuard(const SpareGuard&) = delete;
  SpareGuard& operator=(const SpareGuard&) = delete;

  // A spare runs from now on: started when there is none.
  void keep();
  // Once kept, a spare that is gone is started again, at most once a second.
  void look();
  // The report goes to the spare as well.
  void say(char report) const;

 private:
  void start();

  pid_t guard_;
  bool kept_ = false;
  pid_t pid_ = -1;
  int reports_ = -1;
  double startedAt_ = -1e9;
};

}  // namespace skid::platform
