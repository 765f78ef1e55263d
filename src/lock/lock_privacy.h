// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A lock screen must not show what was on the screen: while the session is
// locked, the ground is the wallpaper or random picture of the settings, never the
// grabbed screen, unless the user chose otherwise.
#pragma once
#include "settings/ground_choice.h"
#include "settings/settings.h"

namespace skid {

// True when the ground the settings ask for would show the screen on a lock.
inline bool lockHidesGround(const Settings& record) {
  return record.BGType == GrabCurrentScreen && !record.LockShowsScreen;
}

// Settings for a saver that starts locked: the kind the ground's choice makes
// of a grab the lock hides (the wallpaper).
inline void hideGroundForLock(Settings& record) {
  GroundFacts facts;
  facts.BGType = record.BGType;
  facts.lockHidesScreen = lockHidesGround(record);
  record.BGType = kindAfterScreen(facts);
}

}  // namespace skid
