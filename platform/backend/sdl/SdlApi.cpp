#include "platform/backend/sdl/SdlApi.h"

#include <dlfcn.h>

#include <cstdio>

namespace tavo::backend::sdl {

namespace {
const Api* Load() {
  static Api api;
  // The run-time name of SDL 2, whatever minor version is installed.
  void* lib = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::fprintf(stderr, "SDL: %s\n", ::dlerror());
    return nullptr;
  }
  bool complete = true;
#define TAVO_SDL_RESOLVE(name)                                          \
  api.name = reinterpret_cast<decltype(api.name)>(::dlsym(lib, #name)); \
  if (!api.name) {                                                      \
    std::fprintf(stderr, "SDL: the library lacks %s\n", #name);         \
    complete = false;                                                   \
  }
  TAVO_SDL_FUNCTIONS(TAVO_SDL_RESOLVE)
#undef TAVO_SDL_RESOLVE
  if (!complete) {
    ::dlclose(lib);
    return nullptr;
  }
  return &api;  // the library stays open for the program's life
}
}  // namespace

const Api* Open() {
  static const Api* const api = Load();
  return api;
}

}  // namespace tavo::backend::sdl
