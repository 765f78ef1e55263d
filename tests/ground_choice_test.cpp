// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/ground_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/settings.h"

namespace skid {
namespace {

using Source = GroundSource;
using Reason = GroundReason;
using State = platform::WallpaperSetting::State;

constexpr const char* kFolder = "/pictures/";
constexpr const char* kWallpaper = "/wall.png";

struct Case {
  const char* what;
  std::int32_t BGType;
  GrabResult grab;
  bool lockHides;
  State wallpaper;
  const char* wallpaperPath;
  bool wallpaperIsFolder;
  bool folderHasPictures;
  std::int32_t kindAfter;
  std::vector<GroundCandidate> candidates;  // the plain ground ends every list that is no screen
};

const GroundCandidate kScreen{Source::Screen, "", Reason::ScreenAsked};
GroundCandidate wall(Reason reason) { return {Source::Wallpaper, kWallpaper, reason}; }
GroundCandidate folder(Reason reason) { return {Source::Folder, kFolder, reason}; }

TEST(GroundChoice, EveryReasonAndFallBack) {
  const Case cases[] = {
      {"the screen",
       GrabCurrentScreen,
       GrabResult::Taken,
       false,
       State::Picture,
       kWallpaper,
       false,
       true,
       GrabCurrentScreen,
       {kScreen}},
      {"the screen, still being read",
       GrabCurrentScreen,
       GrabResult::NotTried,
       false,
       State::Absent,
       "",
       false,
       false,
       GrabCurrentScreen,
       {kScreen}},
      {"grab failed: the wallpaper, then the folder",
       GrabCurrentScreen,
       GrabResult::Failed,
       false,
       State::Picture,
       kWallpaper,
       false,
       true,
       UseMyWallpaper,
       {wall(Reason::GrabFailed), folder(Reason::WallpaperFailed)}},
      {"a lock hides the screen: the wallpaper",
       GrabCurrentScreen,
       GrabResult::Taken,
       true,
       State::Picture,
       kWallpaper,
       false,
       false,
       UseMyWallpaper,
       {wall(Reason::LockHidesScreen)}},
      {"grab failed, no wallpaper setting: the folder",
       GrabCurrentScreen,
       GrabResult::Failed,
       false,
       State::Absent,
       "",
       false,
       true,
       LoadRandomImage,
       {folder(Reason::NoWallpaperSetting), folder(Reason::FolderOnceMore)}},
      {"the wallpaper, then the folder",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::Picture,
       kWallpaper,
       false,
       true,
       UseMyWallpaper,
       {wall(Reason::WallpaperAsked), folder(Reason::WallpaperFailed)}},
      {"the wallpaper, an empty folder: nothing after it",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::Picture,
       kWallpaper,
       false,
       false,
       UseMyWallpaper,
       {wall(Reason::WallpaperAsked)}},
      {"a wallpaper naming a folder: a picture of it",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::Picture,
       "/walls",
       true,
       false,
       UseMyWallpaper,
       {{Source::Folder, "/walls/", Reason::WallpaperNamesFolder}}},
      {"an empty wallpaper setting: the root folder",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::Picture,
       "",
       false,
       false,
       UseMyWallpaper,
       {{Source::Folder, "/", Reason::WallpaperNamesFolder}}},
      {"a setting of no picture (a colour): the folder",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::NoPicture,
       "",
       false,
       true,
       LoadRandomImage,
       {folder(Reason::NoWallpaperSetting), folder(Reason::FolderOnceMore)}},
      {"no setting, no pictures: the plain ground",
       UseMyWallpaper,
       GrabResult::NotTried,
       false,
       State::Absent,
       "",
       false,
       false,
       LoadRandomImage,
       {}},
      {"random: the folder, the wallpaper, the folder again",
       LoadRandomImage,
       GrabResult::NotTried,
       false,
       State::Picture,
       kWallpaper,
       false,
       true,
       LoadRandomImage,
       {folder(Reason::FolderAsked), wall(Reason::FolderFailed), folder(Reason::WallpaperFailed)}},
      {"random without wallpaper: the folder twice",
       LoadRandomImage,
       GrabResult::NotTried,
       false,
       State::NoPicture,
       "",
       false,
       true,
       LoadRandomImage,
       {folder(Reason::FolderAsked), folder(Reason::FolderOnceMore)}},
      {"random, a folder without pictures: the wallpaper",
       LoadRandomImage,
       GrabResult::NotTried,
       false,
       State::Picture,
       kWallpaper,
       false,
       false,
       UseMyWallpaper,
       {wall(Reason::FolderWithoutPictures)}},
      {"random, nothing at all",
       LoadRandomImage,
       GrabResult::NotTried,
       false,
       State::Absent,
       "",
       false,
       false,
       LoadRandomImage,
       {}},
      {"a lock does not touch a random picture",
       LoadRandomImage,
       GrabResult::NotTried,
       true,
       State::Absent,
       "",
       false,
       true,
       LoadRandomImage,
       {folder(Reason::FolderAsked), folder(Reason::FolderOnceMore)}},
  };
  for (const Case& c : cases) {
    GroundFacts facts;
    facts.BGType = c.BGType;
    facts.grab = c.grab;
    facts.lockHidesScreen = c.lockHides;
    facts.wallpaper = {c.wallpaper, c.wallpaperPath, "a test"};
    facts.wallpaperIsFolder = c.wallpaperIsFolder;
    facts.BGPath = kFolder;
    facts.folderHasPictures = c.folderHasPictures;
    std::vector<GroundCandidate> expected = c.candidates;
    if (expected.empty() || expected.back().source != Source::Screen)
      expected.push_back({Source::Bare, "", Reason::NothingLoaded});
    const GroundPlan plan = chooseGround(facts);
    EXPECT_EQ(plan.BGType, c.kindAfter) << c.what;
    EXPECT_EQ(needsWallpaperSetting(facts), plan.BGType != GrabCurrentScreen) << c.what;
    ASSERT_EQ(plan.candidates.size(), expected.size()) << c.what;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(plan.candidates[i], expected[i]) << c.what << " " << i;
  }
}

TEST(GroundChoice, AnUnknownKindIsThePlainGroundAndKeptAsItIs) {
  GroundFacts facts;
  facts.BGType = 7;
  const GroundPlan plan = chooseGround(facts);
  EXPECT_EQ(plan.BGType, 7);
  EXPECT_EQ(plan.candidates, (std::vector<GroundCandidate>{{Source::Bare, "", Reason::UnknownKind}}));
  EXPECT_FALSE(needsWallpaperSetting(facts));
}

}  // namespace
}  // namespace skid
