#pragma once
#include <SDL.h>

namespace tavo::backend::sdl {
// The socket of the X connection behind SDL's window, -1 when the window is
// not on X (another video driver) or SDL cannot say.
int XConnectionFd(SDL_Window* window);
}  // namespace tavo::backend::sdl
