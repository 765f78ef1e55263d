// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "settings/ground_choice.h"

#include "settings/folder_path.h"
#include "settings/settings.h"

namespace skid {
namespace {

bool wallpaperNamesPicture(const GroundFacts& facts) {
  return facts.wallpaper.state == platform::WallpaperSetting::State::Picture;
}

// The wallpaper, or a random picture of the folder it names (an empty setting
// names the root folder).
GroundCandidate wallpaperCandidate(const GroundFacts& facts, GroundReason reason) {
  const std::string& path = facts.wallpaper.path;
  if (facts.wallpaperIsFolder || path.empty())
    return {GroundSource::Folder, withFinalSeparator(path), GroundReason::WallpaperNamesFolder};
  return {GroundSource::Wallpaper, path, reason};
}

GroundCandidate folderCandidate(const GroundFacts& facts, GroundReason reason) {
  return {GroundSource::Folder, facts.BGPath, reason};
}

// The random folder first; when none of it loads, the wallpaper, and a second
// pick of the folder after it, since a folder may hold a picture that fails
// beside ones that load.
void randomPicture(const GroundFacts& facts, GroundReason reason, GroundPlan& plan) {
  plan.BGType = LoadRandomImage;
  if (!facts.folderHasPictures) return;
  plan.candidates.push_back(folderCandidate(facts, reason));
  if (wallpaperNamesPicture(facts)) {
    plan.candidates.push_back(wallpaperCandidate(facts, GroundReason::FolderFailed));
    plan.candidates.push_back(folderCandidate(facts, GroundReason::WallpaperFailed));
  } else {
    plan.candidates.push_back(folderCandidate(facts, GroundReason::FolderOnceMore));
  }
}

// The wallpaper, then the random folder; without a wallpaper setting the run
// counts as a random picture's.
void wallpaper(const GroundFacts& facts, GroundReason reason, GroundPlan& plan) {
  if (!wallpaperNamesPicture(facts)) return randomPicture(facts, GroundReason::NoWallpaperSetting, plan);
  plan.BGType = UseMyWallpaper;
  plan.candidates.push_back(wallpaperCandidate(facts, reason));
  if (facts.folderHasPictures) plan.candidates.push_back(folderCandidate(facts, GroundReason::WallpaperFailed));
}

}  // namespace

std::int32_t kindAfterScreen(const GroundFacts& facts) {
  if (facts.BGType != GrabCurrentScreen) return facts.BGType;
  return facts.grab == GrabResult::Failed || facts.lockHidesScreen ? UseMyWallpaper : GrabCurrentScreen;
}

bool needsWallpaperSetting(const GroundFacts& facts) {
  const std::int32_t kind = kindAfterScreen(facts);
  return kind == UseMyWallpaper || kind == LoadRandomImage;
}

GroundPlan chooseGround(const GroundFacts& facts) {
  GroundPlan plan;
  plan.BGType = kindAfterScreen(facts);
  switch (plan.BGType) {
    case GrabCurrentScreen: plan.candidates.push_back({GroundSource::Screen, {}, GroundReason::ScreenAsked}); break;
    case UseMyWallpaper: {
      GroundReason reason = GroundReason::WallpaperAsked;
      if (facts.BGType == GrabCurrentScreen)
        reason = facts.lockHidesScreen ? GroundReason::LockHidesScreen : GroundReason::GrabFailed;
      wallpaper(facts, reason, plan);
      break;
    }
    case LoadRandomImage:
      if (facts.folderHasPictures) {
        randomPicture(facts, GroundReason::FolderAsked, plan);
      } else {
        wallpaper(facts, GroundReason::FolderWithoutPictures, plan);
      }
      break;
    default: plan.candidates.push_back({GroundSource::Bare, {}, GroundReason::UnknownKind}); return plan;
  }
  if (plan.candidates.empty() || plan.candidates.back().source != GroundSource::Screen)
    plan.candidates.push_back({GroundSource::Bare, {}, GroundReason::NothingLoaded});
  return plan;
}

}  // namespace skid
