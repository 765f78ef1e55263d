// The ground picture: one GL texture for the whole run, made by the screen grab
// or the picture loader, bound by the Scene for the ground.
#pragma once
#include <cstdint>

namespace skid {

// GL texture name of the ground picture; 0 = none.
extern std::uint32_t backgroundTexture;

// Deletes the texture (with the context that made it current) and sets the name
// to 0.
void releaseBackgroundTexture();

}  // namespace skid
