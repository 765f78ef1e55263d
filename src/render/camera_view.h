// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the renderer makes of the simulation's camera: the view it sets, and the
// matrices it reads back.
#pragma once
#include "sim/camera_director.h"

namespace skid {

// Multiplies the camera's view onto the current matrix.
void lookThroughCamera(const CameraDirector& camera);
// Projection times model-view as they are now, column by column.
void readClipMatrix(float clip[16]);

}  // namespace skid
