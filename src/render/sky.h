// The detailed sky: the model of the sky pack "b1.mrw", enlarged 500 times and
// compiled once, unlit, into a display list that the Scene calls every frame.
#pragma once

namespace skid {

struct RenderedWorld;

// False, and nothing read, when the settings want no sky; false without a
// message when the package is missing or unreadable. The textures it did load
// stay with the world either way.
bool setUpSky(RenderedWorld& world);

}  // namespace skid
