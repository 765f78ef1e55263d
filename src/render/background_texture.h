// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The ground picture: one GL texture for the whole run, made by the screen grab
// or the picture loader, bound by the Scene for the ground. Its name is kept
// here, process-wide, because it is made before the Scene exists.
#pragma once
#include <cstdint>

namespace skid {

// The texture's GL name; 0 = none.
std::uint32_t backgroundTexture();
// Counts every change of the ground picture, so that what was drawn from an
// earlier one is known to be out of date even where the GL reuses its name.
std::uint64_t backgroundTextureGeneration();

// Deletes the texture (with the context that made it current) and sets the name
// to 0.
void releaseBackgroundTexture();
// Releases the current texture and takes over `name`.
void setBackgroundTexture(std::uint32_t name);

}  // namespace skid
