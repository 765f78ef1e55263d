// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A wallpaper setting that names one of GNOME's slide shows (a file whose name
// ends in ".xml", as GNOME tells them) stands for the picture the show has on
// screen now. The desktops that keep their wallpaper in GSettings share them;
// Debian's own default is one.
#pragma once
#include "platform/seam/wallpaper_setting.h"

namespace skid::platform {

// The setting's path replaced by the picture shown now, following a show that
// names another show a few deep. A show that cannot be read is left as it is,
// for the loader to say so.
void showSlideShowPicture(WallpaperSetting& setting);

}  // namespace skid::platform
