// Stand-ins for parts of the world that are still being built elsewhere. Each one
// is deleted from here, with its definition in unbuilt_parts.cpp, as soon as the
// real version lands; the Scene already calls them in their final order.
#pragma once
#include <cstdint>

namespace skid {

struct Settings;
struct World;

bool setUpWorld(World& world, Settings& settings);
void tearDownWorld(World& world);

}  // namespace skid
