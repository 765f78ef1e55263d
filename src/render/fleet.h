// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The fleet on the desktop: filling the World at start-up (catalogue, cars, sky,
// trail ring, shadow), drawing the skid trails and the cars with their shadows
// each frame, and releasing it all at the end.
#pragma once
#include <cstdint>

#include "render/data_load.h"

namespace skid {

struct FleetArrays;
struct PreparedStart;
struct Settings;
struct RenderedWorld;
struct World;

// Makes the world from what the start prepared for these settings: the messages
// of a failure are shown here, at the point they belong. Unusable when the
// catalogue, the fleet or the sky could not be made; the saver then ends.
DataLoad setUpWorld(RenderedWorld& world, Settings& settings, PreparedStart prepared);
// Releases what setUpWorld made but the car types, which go with the catalogue.
void tearDownWorld(RenderedWorld& world);
// carCount cars, each of the prepared choices' type (made on first use) and paint
// job, waiting off stage. False when a type fails to load; its error has been
// shown.
[[nodiscard]] bool createFleet(RenderedWorld& world, std::int32_t carCount, PreparedStart& prepared);

// Whether anything has written depth in the frame before the fleet. The marks and
// shadows write none; over untouched depth every fragment of theirs passes the
// test, so they are drawn without it, sparing the rasterizer the depth reads.
enum class FleetDepth { Tested, Untouched };

// The trails, then every car's shadow, then the cars; cars still waiting off
// stage are left out. Fills the world's own arrays.
void drawCarsAndTrails(RenderedWorld& world, FleetDepth depth = FleetDepth::Tested);
// Every active trail, in one draw from arrays filled here.
void drawSkidTrails(const World& world, FleetArrays& arrays, FleetDepth depth = FleetDepth::Tested);

}  // namespace skid
