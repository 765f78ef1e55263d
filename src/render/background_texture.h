// The ground picture: one GL texture for the whole run, made by the screen grab
// or the picture loader, bound by the Scene for the ground. Its name lives in
// the process state (groundTexture) because it is made before the Scene exists.
#pragma once

namespace skid {

// Deletes the texture (with the context that made it current) and sets the name
// to 0.
void releaseBackgroundTexture();

}  // namespace skid
