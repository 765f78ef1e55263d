// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The detailed sky: the model of the sky pack "b1.mrw", enlarged 500 times and
// compiled once, unlit, into a display list that the Scene calls every frame.
// Read and enlarged without the GL first, compiled later with it.
#pragma once
#include <string>

#include "render/car_type.h"

namespace skid {

struct RenderedWorld;

struct DecodedSky {
  DecodedSkyPackage package;  // the model enlarged once it and its textures decoded
  float nearestDistance = 0.0f;
};

// Nothing read when wantSky is false; the package of dataFolder otherwise.
DecodedSky decodeSky(const std::string& dataFolder, bool wantSky);

// Left out, and nothing made, when no sky is wanted; left out or unusable after
// the decode's messages when the package is missing or unreadable, as
// uploadSkyTextures tells them apart. The textures it did make stay with the
// world either way.
DataLoad setUpSky(RenderedWorld& world, DecodedSky& sky, bool wantSky);

}  // namespace skid
