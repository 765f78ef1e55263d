// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The running saver's ground once the session locks under it.
#pragma once

namespace skid {
class SaverHost;
}

namespace skid::platform {

// A ground that shows the grabbed screen becomes the wallpaper or random
// picture, unless the settings let the lock show it.
void hideGrabbedScreen(SaverHost& host);

}  // namespace skid::platform
