// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "lock/lock_privacy.h"

#include <gtest/gtest.h>

namespace skid {
namespace {

TEST(LockPrivacy, OnlyTheGrabGivesWayAndOnlyUnlessAllowed) {
  struct Case {
    std::int32_t BGType;
    bool showsScreen;
    std::int32_t locked;
  };
  const Case cases[] = {
      {GrabCurrentScreen, false, UseMyWallpaper},
      {GrabCurrentScreen, true, GrabCurrentScreen},
      {UseMyWallpaper, false, UseMyWallpaper},
      {LoadRandomImage, false, LoadRandomImage},
  };
  for (const Case& c : cases) {
    Settings record;
    record.BGType = c.BGType;
    record.LockShowsScreen = c.showsScreen;
    EXPECT_EQ(lockHidesGround(record), c.locked != c.BGType);
    hideGroundForLock(record);
    EXPECT_EQ(record.BGType, c.locked);
  }
}

}  // namespace
}  // namespace skid
