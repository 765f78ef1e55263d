// What the renderer makes of the simulation's camera: the view it sets, and the
// frustum and ground extents it reads back from GL and hands down as numbers.
#pragma once
#include "core/math3d.h"
#include "sim/camera_director.h"

namespace skid {

struct World;

// Multiplies the camera's view onto the current matrix.
void lookThroughCamera(const CameraDirector& camera);
// Projection times model-view as they are now, column by column.
void readClipMatrix(float clip[16]);
void computeFrustum(FrustumPlanes& planes);
Vec3 pointOnPlane(const FrustumPlanes& planes, int index, float x, float y, float z);
// Once per world: the ground as large as the top view's picture, from the
// projection set at the time.
void computeGroundExtents(World& world);

}  // namespace skid
