// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The fixed OpenGL state of the saver: set once at creation, the projection every
// frame.
#pragma once

namespace skid {

// Smooth shading, black clear colour, depth test with LEQUAL, colour material for
// ambient and diffuse, the light, perspective hint.
void initGlFixedState();
// Light 0 as a point light at the eye, then lighting on.
void setupLights();
// The projection of creation time (45 degrees, near 1, far 100); every frame
// replaces it with setProjection before drawing.
void setViewport(int width, int height);
// The saver's lens (sim/view_lens.h), far as given; model-view back to identity.
void setProjection(int width, int height, float farDistance);
// Sends the frame's drawing on its way before the buffers are swapped.
void flushDrawing();
// A black frame, for what is drawn over a frame that has no scene.
void clearFrame();

}  // namespace skid
