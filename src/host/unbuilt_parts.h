// Stand-ins for parts of the world that are still being built elsewhere. Each one
// is deleted from here, with its definition in unbuilt_parts.cpp, as soon as the
// real version lands; the Scene already calls them in their final order.
#pragma once
#include <cstdint>

namespace skid {

struct Settings;
struct World;
namespace platform { class ScreenSource; }

extern std::uint32_t backgroundTexture;
void loadBackground(Settings& settings);
bool grabScreen(platform::ScreenSource& screen);

bool setUpWorld(World& world, Settings& settings);
void tearDownWorld(World& world);

}  // namespace skid
