// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// When the idle starter starts the full-screen saver and when it ends it: the
// watches of the session (idleness, inhibitors, the desktop's lock) only report
// what they see, and these rules alone decide. The desktop keeps its own
// blanking and locking: the saver never starts while the session is locked, and
// a lock ends a running saver, so the two never fight over the screen.
#pragma once

namespace skid {

enum class IdleStartAction { None, StartSaver, StopSaver };

class IdleStartRules {
 public:
  // The session has been idle for the starter's time.
  IdleStartAction idle();
  // Input came after an idle spell.
  IdleStartAction active();
  // Something (a video player, a presentation) asks the session not to idle:
  // the saver does not start while it does; once it lets go during the same
  // idle spell, the saver starts then.
  IdleStartAction inhibited(bool inhibited);
  IdleStartAction locked(bool locked);
  // The saver's process ended, by input or on its own. A saver that ends while
  // the session is still idle waits for the next idle spell: one that failed to
  // start is not started again and again.
  void saverEnded();

  bool saverRunning() const { return running_; }

 private:
  IdleStartAction startIfDue();

  bool idle_ = false;
  bool inhibited_ = false;
  bool locked_ = false;
  bool running_ = false;
};

}  // namespace skid
