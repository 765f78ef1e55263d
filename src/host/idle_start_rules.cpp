// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "host/idle_start_rules.h"

namespace skid {

IdleStartAction IdleStartRules::idle() {
  idle_ = true;
  return startIfDue();
}

IdleStartAction IdleStartRules::active() {
  idle_ = false;
  if (!running_) return IdleStartAction::None;
  running_ = false;
  return IdleStartAction::StopSaver;
}

IdleStartAction IdleStartRules::inhibited(bool inhibited) {
  inhibited_ = inhibited;
  return startIfDue();
}

IdleStartAction IdleStartRules::locked(bool locked) {
  locked_ = locked;
  if (locked && running_) {
    running_ = false;
    return IdleStartAction::StopSaver;
  }
  // An unlock comes from the user at the keyboard: the idle spell before the
  // lock is over.
  if (!locked) idle_ = false;
  return IdleStartAction::None;
}

void IdleStartRules::saverEnded() {
  running_ = false;
  idle_ = false;
}

IdleStartAction IdleStartRules::startIfDue() {
  if (!idle_ || inhibited_ || locked_ || running_) return IdleStartAction::None;
  running_ = true;
  return IdleStartAction::StartSaver;
}

}  // namespace skid
