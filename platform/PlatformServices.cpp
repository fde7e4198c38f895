/*
 * Binds each of the platform's services to its everyday implementation and ends the program when a
 * part is asked for that nobody placed. SystemPlatformServices only builds the part: its caller
 * must keep it alive and place it.
 */
#include "platform/PlatformServices.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend/Backend.h"
#include "platform/media/MediaPath.h"
#include "platform/media/MovieLibraries.h"
#include "platform/sys/Files.h"
#include "platform/sys/Shell.h"

CPlatformServices SystemPlatformServices() {
  return {.mediaFiles = DataFolderMediaFiles(),
          .movieLibraries = tavo::media::SystemMovieLibraryFiles(),
          .shellOpener = tavo::sys::DesktopShellOpener(),
          .firstFrame = tavo::backend::UnwatchedFirstFrame(),
          .writeFaults = tavo::sys::NoWriteFaults()};
}

// Every part's accessor ends here (platform/Service.h), this one's among them.
void MissingServicePart(const char* part) {
  std::fprintf(stderr, "tavo: the game has no %s\n", part);
  std::abort();
}
