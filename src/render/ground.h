// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The ground plane that carries the desktop picture.
#pragma once

namespace skid {

// One quad of 2hx x 2hz, the whole picture once, its bottom row toward +Z.
void drawGroundQuad(float hx, float hz);
// 7 x 7 copies of the picture; the vertices on the outline of the whole field are
// transparent, so the outer ring of tiles fades out toward the horizon. Blends
// what it must and leaves blending off.
void drawTiledGround(float hx, float hz);

}  // namespace skid
