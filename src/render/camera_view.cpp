// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/camera_view.h"

#include "platform/seam/gl.h"

namespace skid {

void lookThroughCamera(const CameraDirector& camera) {
  gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.lookAt.x, camera.lookAt.y, camera.lookAt.z, camera.up.x,
            camera.up.y, camera.up.z);
}

}  // namespace skid
