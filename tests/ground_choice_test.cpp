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
  GrabResult grab = GrabResult::NotTried;
  bool lockHides = false;
  State wallpaper = State::Absent;
  const char* wallpaperPath = kWallpaper;
  bool wallpaperIsFolder = false;
  bool folderHasPictures = false;
  std::int32_t kindAfter = 0;
  std::vector<GroundCandidate> candidates = {};  // the plain ground ends every list that is no screen
};

const GroundCandidate kScreen{Source::Screen, "", Reason::ScreenAsked};
GroundCandidate wall(Reason reason) { return {Source::Wallpaper, kWallpaper, reason}; }
GroundCandidate folder(Reason reason) { return {Source::Folder, kFolder, reason}; }

TEST(GroundChoice, EveryReasonAndFallBack) {
  const Case cases[] = {
      {.what = "the screen",
       .BGType = GrabCurrentScreen,
       .grab = GrabResult::Taken,
       .wallpaper = State::Picture,
       .folderHasPictures = true,
       .kindAfter = GrabCurrentScreen,
       .candidates = {kScreen}},
      {.what = "the screen, still being read",
       .BGType = GrabCurrentScreen,
       .kindAfter = GrabCurrentScreen,
       .candidates = {kScreen}},
      {.what = "grab failed: the wallpaper, then the folder",
       .BGType = GrabCurrentScreen,
       .grab = GrabResult::Failed,
       .wallpaper = State::Picture,
       .folderHasPictures = true,
       .kindAfter = UseMyWallpaper,
       .candidates = {wall(Reason::GrabFailed), folder(Reason::WallpaperFailed)}},
      {.what = "a lock hides the screen: the wallpaper",
       .BGType = GrabCurrentScreen,
       .grab = GrabResult::Taken,
       .lockHides = true,
       .wallpaper = State::Picture,
       .kindAfter = UseMyWallpaper,
       .candidates = {wall(Reason::LockHidesScreen)}},
      {.what = "grab failed, no wallpaper setting: the folder",
       .BGType = GrabCurrentScreen,
       .grab = GrabResult::Failed,
       .folderHasPictures = true,
       .kindAfter = LoadRandomImage,
       .candidates = {folder(Reason::NoWallpaperSetting), folder(Reason::FolderOnceMore)}},
      {.what = "the wallpaper, then the folder",
       .BGType = UseMyWallpaper,
       .wallpaper = State::Picture,
       .folderHasPictures = true,
       .kindAfter = UseMyWallpaper,
       .candidates = {wall(Reason::WallpaperAsked), folder(Reason::WallpaperFailed)}},
      {.what = "the wallpaper, an empty folder: nothing after it",
       .BGType = UseMyWallpaper,
       .wallpaper = State::Picture,
       .kindAfter = UseMyWallpaper,
       .candidates = {wall(Reason::WallpaperAsked)}},
      {.what = "a wallpaper naming a folder: a picture of it",
       .BGType = UseMyWallpaper,
       .wallpaper = State::Picture,
       .wallpaperPath = "/walls",
       .wallpaperIsFolder = true,
       .kindAfter = UseMyWallpaper,
       .candidates = {{Source::Folder, "/walls/", Reason::WallpaperNamesFolder}}},
      {.what = "an empty wallpaper setting: the root folder",
       .BGType = UseMyWallpaper,
       .wallpaper = State::Picture,
       .wallpaperPath = "",
       .kindAfter = UseMyWallpaper,
       .candidates = {{Source::Folder, "/", Reason::WallpaperNamesFolder}}},
      {.what = "a setting of no picture (a colour): the folder",
       .BGType = UseMyWallpaper,
       .wallpaper = State::NoPicture,
       .folderHasPictures = true,
       .kindAfter = LoadRandomImage,
       .candidates = {folder(Reason::NoWallpaperSetting), folder(Reason::FolderOnceMore)}},
      {.what = "no setting, no pictures: the plain ground", .BGType = UseMyWallpaper, .kindAfter = LoadRandomImage},
      {.what = "random: the folder, the wallpaper, the folder again",
       .BGType = LoadRandomImage,
       .wallpaper = State::Picture,
       .folderHasPictures = true,
       .kindAfter = LoadRandomImage,
       .candidates = {folder(Reason::FolderAsked), wall(Reason::FolderFailed), folder(Reason::WallpaperFailed)}},
      {.what = "random without wallpaper: the folder twice",
       .BGType = LoadRandomImage,
       .wallpaper = State::NoPicture,
       .folderHasPictures = true,
       .kindAfter = LoadRandomImage,
       .candidates = {folder(Reason::FolderAsked), folder(Reason::FolderOnceMore)}},
      {.what = "random, a folder without pictures: the wallpaper",
       .BGType = LoadRandomImage,
       .wallpaper = State::Picture,
       .kindAfter = UseMyWallpaper,
       .candidates = {wall(Reason::FolderWithoutPictures)}},
      {.what = "random, nothing at all", .BGType = LoadRandomImage, .kindAfter = LoadRandomImage},
      {.what = "a lock does not touch a random picture",
       .BGType = LoadRandomImage,
       .lockHides = true,
       .folderHasPictures = true,
       .kindAfter = LoadRandomImage,
       .candidates = {folder(Reason::FolderAsked), folder(Reason::FolderOnceMore)}},
  };
  for (const Case& c : cases) {
    GroundFacts facts;
    facts.BGType = c.BGType;
    facts.grab = c.grab;
    facts.lockHidesScreen = c.lockHides;
    facts.wallpaper = {c.wallpaper, c.wallpaper == State::Absent ? "" : c.wallpaperPath, "a test"};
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
