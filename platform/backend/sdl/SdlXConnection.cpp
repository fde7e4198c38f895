// Kept apart from the rest of the backend: the X library's header defines
// names (Window, Status, None) that other files of the platform use.
#include "platform/backend/sdl/SdlXConnection.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace tavo::backend::sdl {

int XConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return -1;
  // SDL is opened by name at run time, so its window-system call is too.
  void* lib = ::dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return -1;
  auto info = reinterpret_cast<SDL_bool (*)(SDL_Window*, SDL_SysWMinfo*)>(::dlsym(lib, "SDL_GetWindowWMInfo"));
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  const bool known = info && info(window, &wm) == SDL_TRUE;
  ::dlclose(lib);  // the backend holds the library open
  if (!known || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return -1;
  return ConnectionNumber(wm.info.x11.display);
#else
  (void)window;
  return -1;
#endif
}

}  // namespace tavo::backend::sdl
