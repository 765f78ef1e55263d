// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// When the sky can be left undrawn: in views that look down on the ground (the
// top view above all) the opaque ground paints over every pixel of the sky, and
// the sky's depth values stop nothing drawn after the ground, so drawing the sky
// would cost a whole screen of textured pixels and change none.
#pragma once

namespace skid {

struct Ms3dModel;
struct RenderedWorld;

// The distance from the origin to the nearest point of the model's triangles; 0
// when a triangle names a vertex the model does not have.
float nearestDistanceFromOrigin(const Ms3dModel& model);

// True when this frame's ground hides the whole sky: every pixel's ray from the
// eye meets the ground's opaque part (the single picture, or the inner 5 x 5
// tiles of the tiled ground), and the eye and all it sees of the ground lie
// within half the sky's nearest distance, so whatever is drawn in front of the
// ground is nearer than the sky behind it. The camera and projection are the
// frame's: the camera's view under the 45-degree perspective.
bool groundHidesSky(const RenderedWorld& world, int viewportWidth, int viewportHeight, bool tiled);

}  // namespace skid
