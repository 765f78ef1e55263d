// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Which picture becomes the ground, decided in one place from what is known at
// the start: the background kind the settings ask for, whether the screen could
// be read, what the desktop's wallpaper setting says and where it says it, whether
// the image folder holds pictures, and whether a lock hides the screen. The
// answer is the list of grounds to try, in order, each with the reason it stands
// where it does; the loader takes the first that loads. Nothing here reads a file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/seam/wallpaper_setting.h"

namespace skid {

enum class GrabResult {
  NotTried,  // not yet known: the grab is being made, or was never asked for
  Taken,
  Failed,
};

struct GroundFacts {
  std::int32_t BGType = 0;  // as the settings ask
  GrabResult grab = GrabResult::NotTried;
  // A locked session must not show the screen as it was (lock/lock_privacy.h).
  bool lockHidesScreen = false;
  platform::WallpaperSetting wallpaper;
  // The wallpaper setting names a folder rather than a picture file.
  bool wallpaperIsFolder = false;
  std::string BGPath;  // the image folder, with its final separator
  bool folderHasPictures = false;
};

enum class GroundSource {
  Screen,     // the grabbed screen, made when the window was created
  Wallpaper,  // the wallpaper's picture file
  Folder,     // a random picture of a folder
  Bare,       // no picture: the plain ground
};

enum class GroundReason {
  ScreenAsked,
  WallpaperAsked,
  FolderAsked,
  WallpaperNamesFolder,   // the setting names a folder: a random picture of it
  GrabFailed,             // the screen could not be read: the wallpaper
  LockHidesScreen,        // the lock keeps the screen private: the wallpaper
  NoWallpaperSetting,     // no desktop names a picture: the image folder
  FolderWithoutPictures,  // the image folder holds none: the wallpaper
  FolderFailed,           // no picture of the folder loaded: the wallpaper
  WallpaperFailed,        // the wallpaper did not load: the image folder
  FolderOnceMore,         // a second random pick of the image folder
  NothingLoaded,          // every picture failed: the plain ground
  UnknownKind,            // a kind this program does not know: the plain ground
};

struct GroundCandidate {
  GroundSource source = GroundSource::Bare;
  std::string path;  // the wallpaper's file, or the folder a picture is picked from
  GroundReason reason = GroundReason::NothingLoaded;
  bool operator==(const GroundCandidate&) const = default;
};

struct GroundPlan {
  // The kind the run counts as, in memory only: what the fall-backs of the
  // settings' kind make of it.
  std::int32_t BGType = 0;
  std::vector<GroundCandidate> candidates;  // never empty; the last never fails
};

// The kind the run counts as once the screen's part is known: the wallpaper for
// a grab that failed or that a lock hides.
std::int32_t kindAfterScreen(const GroundFacts& facts);

GroundPlan chooseGround(const GroundFacts& facts);

// Whether the plan needs the desktop's wallpaper setting at all; a caller may
// leave it unread otherwise.
bool needsWallpaperSetting(const GroundFacts& facts);

}  // namespace skid
