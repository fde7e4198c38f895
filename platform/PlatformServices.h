#pragma once
// The platform's part of the game's services (platform/Service.h tells the
// pattern): what the platform does that a test or a measured run changes.
// WireGame places it, or the main of a program that never wires the game
// (PlaceServicePart); tests take it from
// tests/support/PlatformTwins.h. The platform's own services are never
// destroyed (their interfaces have no public destructor), so what runs at
// the program's exit, the registry's last write among it, still finds them.
#include "platform/Service.h"

class CMediaFiles;
namespace tavo::media {
struct MovieLibraryFiles;
}
namespace tavo::sys {
class CShellOpener;
class CWriteFaults;
}  // namespace tavo::sys
namespace tavo::backend {
class CFirstFrameWatch;
}

struct CPlatformServices {
  static constexpr const char* kPartName = "platform services";
  // Where the sound finds its effects and the music's tracks.
  Service<const CMediaFiles> mediaFiles;
  // The movie decoder's library files.
  Service<const tavo::media::MovieLibraryFiles> movieLibraries;
  // What the desktop's "open" does with an address or a page it accepted.
  Service<tavo::sys::CShellOpener> shellOpener;
  // Who hears of the first picture a player sees.
  Service<tavo::backend::CFirstFrameWatch> firstFrame;
  // The faults the file writer meets besides the system's own.
  Service<tavo::sys::CWriteFaults> writeFaults;
};

// The platform's part as placed; a run that never placed it ends here, named.
inline CPlatformServices& PlatformServices() { return ServicePart<CPlatformServices>(); }

// The platform as this machine has it: the data folder's sounds, the
// system's decoder libraries, the desktop's opener (recording on a headless
// backend), nobody told of the first picture, and no faults but the
// system's.
CPlatformServices SystemPlatformServices();
