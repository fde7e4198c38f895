/*
 * Opens the FFmpeg libraries at run time and fills a table of function pointers from them.
 * GetMovieLibraries takes the file names from the platform services and runs Load only when those
 * names have not just been tried. The outcome, good or bad, is kept in one shared state under a
 * lock, so repeated calls are cheap and give the same answer.
 */
#include "platform/media/MovieLibraries.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/PlatformServices.h"

extern "C" {
#include <libavutil/version.h>
#include <libswresample/version.h>
#include <libswscale/version.h>
}

namespace tavo::media {

namespace {

// AV_STRINGIFY expands the version macro before quoting it, so "avcodec" with a major of 61
// becomes "libavcodec.so.61".
#define TAVO_SO_NAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major)

struct Loaded {
  std::mutex lock;
  bool tried = false;
  MovieLibraryFiles names;  // those tried
  MovieLibraries api;
  bool ok = false;
  std::string why;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

void Load(Loaded& s) {
  const MovieLibraryFiles& n = s.names;
  // The variable names below must match the library names in TAVO_MOVIE_FUNCTIONS, because the
  // resolve macro uses them to pick the handle.
  struct Lib {
    const std::string& file;
    void* handle = nullptr;
  } util{n.util}, format{n.format}, codec{n.codec}, scale{n.scale}, resample{n.resample};
  for (Lib* lib : {&util, &codec, &format, &scale, &resample}) {
    // Local and never closed: the decoder's symbols stay out of the
    // program's namespace and its pointers stay valid to the end.
    lib->handle = ::dlopen(lib->file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->handle) {
      s.why = "the movie decoder library " + lib->file + " cannot be opened";
      return;
    }
  }
  // Filled locally and copied to the shared state only when every function is found, so a failed
  // attempt never publishes a partly filled table.
  MovieLibraries api;
#define TAVO_MOVIE_RESOLVE(lib, name)                                              \
  api.name = reinterpret_cast<decltype(api.name)>(::dlsym(lib.handle, #name));    \
  if (!api.name) {                                                                 \
    s.why = "the movie decoder library " + lib.file + " lacks " #name;             \
    return;                                                                        \
  }
  TAVO_MOVIE_FUNCTIONS(TAVO_MOVIE_RESOLVE)
#undef TAVO_MOVIE_RESOLVE
  s.api = api;
  s.ok = true;
}

}  // namespace

const MovieLibraries* GetMovieLibraries(std::string* why) {
  Loaded& s = State();
  std::lock_guard<std::mutex> hold(s.lock);
  const MovieLibraryFiles& names = *PlatformServices().movieLibraries;
  // A failure is remembered as well: the same names are not tried again, even if the library
  // appears later.
  if (!s.tried || !(s.names == names)) {
    s.tried = true;
    s.names = names;
    s.ok = false;
    s.why.clear();
    Load(s);
  }
  if (!s.ok && why) *why = s.why;
  return s.ok ? &s.api : nullptr;
}

bool MovieLibrariesLoaded() {
  // RTLD_NOLOAD answers without loading anything.
  void* h = ::dlopen(PlatformServices().movieLibraries->format.c_str(), RTLD_NOW | RTLD_NOLOAD);
  // A successful dlopen adds a reference even with RTLD_NOLOAD, so it is given back here.
  if (h) ::dlclose(h);
  return h != nullptr;
}

const MovieLibraryFiles& SystemMovieLibraryFiles() {
  // The major version is part of each name because the program reads FFmpeg structures directly,
  // and their layout is fixed only within a major version.
  static const MovieLibraryFiles files{.util = TAVO_SO_NAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                                       .format = TAVO_SO_NAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                       .codec = TAVO_SO_NAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                                       .scale = TAVO_SO_NAME("swscale", LIBSWSCALE_VERSION_MAJOR),
                                       .resample = TAVO_SO_NAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
  return files;
}

}  // namespace tavo::media
