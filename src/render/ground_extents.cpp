#include "sim/world.h"
#include "platform/gl.h"
#include "render/camera_view.h"

namespace skid {

// The ground is exactly as large as the top view's picture 40 units below the eye,
// so the saver starts out looking like the desktop it covers.
void computeGroundExtents(World& world) {
  if (world.groundReady) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  computeFrustum(world.frustumPlanes);
  world.groundHalfWidth = pointOnPlane(world.frustumPlanes, 0, 0, 0, -40).x;
  world.groundHalfDepth = pointOnPlane(world.frustumPlanes, 3, 0, 0, -40).y;
  glPopMatrix();
  computeFrustum(world.frustumPlanes);
  world.groundReady = true;
}

}  // namespace skid
