#pragma once
#include <SDL.h>

#include <memory>

namespace tavo::backend::sdl {
// The socket of the X connection behind SDL's window, -1 when the window is
// not on X (another video driver) or SDL cannot say.
int XConnectionFd(SDL_Window* window);

// Our own copy of changed rectangles of SDL's window surface to its X
// window. SDL's copy waits for the server's answer after every frame (a
// second wake of the process per frame of an animation); ours sends the
// pixels in the request itself and only flushes, so a frame costs the one
// wake of its timer. Used only where the surface is exactly the server's
// image format; anywhere else SDL's copy stands.
class XPresenter {
 public:
  enum class Result {
    Done,      // the rectangles went out
    Sdl,       // not ours to do: SDL's copy of these rectangles
    SdlWhole,  // the server refused an earlier copy: SDL's copy of it all
  };
  XPresenter();
  ~XPresenter();
  XPresenter(const XPresenter&) = delete;
  XPresenter& operator=(const XPresenter&) = delete;

  Result Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count);
  // Before the window goes (and before SDL shuts its video down): frees
  // what was made on the window.
  void Forget();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
}  // namespace tavo::backend::sdl
