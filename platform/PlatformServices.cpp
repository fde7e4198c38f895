#include "platform/PlatformServices.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend/Backend.h"
#include "platform/media/MediaPath.h"
#include "platform/media/MovieLibraries.h"
#include "platform/sys/Files.h"
#include "platform/sys/Shell.h"

namespace {
CPlatformServices* g_part = nullptr;
}  // namespace

CPlatformServices& PlatformServices() {
  if (!g_part) {
    std::fprintf(stderr, "tavo: the game has no platform services\n");
    std::abort();
  }
  return *g_part;
}

void PlacePlatformServices(CPlatformServices* part) { g_part = part; }

CPlatformServices SystemPlatformServices() {
  return {.mediaFiles = DataFolderMediaFiles(),
          .movieLibraries = tavo::media::SystemMovieLibraryFiles(),
          .shellOpener = tavo::sys::DesktopShellOpener(),
          .firstFrame = tavo::backend::UnwatchedFirstFrame(),
          .writeFaults = tavo::sys::NoWriteFaults()};
}
