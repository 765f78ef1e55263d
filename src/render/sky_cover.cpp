// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/sky_cover.h"

#include <algorithm>
#include <cmath>

#include "formats/ms3d_model.h"
#include "sim/view_lens.h"
#include "render/rendered_world.h"

namespace skid {
namespace {

Vec3 at(const Ms3dModel& model, std::uint16_t index) {
  const float* p = model.vertices[index].position;
  return {p[0], p[1], p[2]};
}

float distanceToSegment(Vec3 a, Vec3 b) {
  const Vec3 ab = subtract(b, a);
  const float abLength = lengthSquared(ab);
  const float t = abLength > 0 ? std::clamp(-dot(a, ab) / abLength, 0.0f, 1.0f) : 0.0f;
  return length({a.x + ab.x * t, a.y + ab.y * t, a.z + ab.z * t});
}

// Where the origin lies over the triangle's face, its distance to the plane;
// otherwise the nearest point is on an edge. A triangle without area is its edges.
float distanceToTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = cross(subtract(b, a), subtract(c, a));
  const float edgeDistance = std::min({distanceToSegment(a, b), distanceToSegment(b, c), distanceToSegment(c, a)});
  if (lengthSquared(normal) == 0) return edgeDistance;
  const float planeOffset = dot(a, normal) / lengthSquared(normal);
  const Vec3 foot = scale(normal, planeOffset);
  const auto inside = [&](Vec3 from, Vec3 to) {
    return dot(cross(subtract(to, from), subtract(foot, from)), normal) >= 0;
  };
  if (!inside(a, b) || !inside(b, c) || !inside(c, a)) return edgeDistance;
  return std::min(edgeDistance, length(foot));
}

}  // namespace

float nearestDistanceFromOrigin(const Ms3dModel& model) {
  float nearest = INFINITY;
  for (const Ms3dTriangle& triangle : model.triangles) {
    for (const std::uint16_t index : triangle.vertexIndices)
      if (index >= model.vertices.size()) return 0;
    nearest =
        std::min(nearest, distanceToTriangle(at(model, triangle.vertexIndices[0]), at(model, triangle.vertexIndices[1]),
                                             at(model, triangle.vertexIndices[2])));
  }
  return std::isfinite(nearest) ? nearest : 0;
}

bool groundHidesSky(const RenderedWorld& world, int viewportWidth, int viewportHeight, bool tiled) {
  const CameraDirector& camera = world.camera;
  if (!world.groundReady || viewportWidth <= 0 || viewportHeight <= 0 || camera.eye.y <= 0) return false;
  // The tiles of the outer ring fade out, so only the inner ones hide what is
  // under them.
  const float reach = tiled ? 5.0f : 1.0f;
  const float halfWidth = world.groundHalfWidth * reach;
  const float halfDepth = world.groundHalfDepth * reach;

  // The view's axes as the GL's look-at builds them.
  Vec3 forward = subtract(camera.lookAt, camera.eye);
  forward.normalize();
  Vec3 side = cross(forward, camera.up);
  side.normalize();
  const Vec3 up = cross(side, forward);
  if (lengthSquared(side) == 0) return false;
  const float tanY = static_cast<float>(std::tan(kFieldOfViewDegrees * 0.5 * kDegreesToRadians));
  const float tanX = tanY * static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight);

  float farthest = length(camera.eye);
  // The corner pixels' centres: the ground's edges may run along the window's
  // edges, half a pixel beyond them.
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const float nx = sx * tanX * (1.0f - 1.0f / static_cast<float>(viewportWidth));
      const float ny = sy * tanY * (1.0f - 1.0f / static_cast<float>(viewportHeight));
      const Vec3 ray{forward.x + side.x * nx + up.x * ny, forward.y + side.y * nx + up.y * ny,
                     forward.z + side.z * nx + up.z * ny};
      if (ray.y >= 0) return false;
      const float t = -camera.eye.y / ray.y;
      const Vec3 hit{camera.eye.x + ray.x * t, 0.0f, camera.eye.z + ray.z * t};
      if (std::fabs(hit.x) >= halfWidth || std::fabs(hit.z) >= halfDepth) return false;
      farthest = std::max(farthest, length(hit));
    }
  }
  // The margin leaves room for what dips below the ground, drawn through it.
  return farthest <= 0.5f * world.skyNearestDistance;
}

}  // namespace skid
