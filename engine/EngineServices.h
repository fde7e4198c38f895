#pragma once
// The engine's part of the game's services (platform/Service.h tells the
// pattern): what the engine calls in the libraries above it. WireGame
// places it; tests take it from tests/support/TestServices.h.
#include "platform/Service.h"

class CEngineAlerts;
class CFontObjects;
class CGameFileResolver;
class CMessageWorld;
struct SoundLibraryCalls;

struct CEngineServices {
  static constexpr const char* kPartName = "engine services";
  // Where the message files' and the image cache's failures are shown.
  Service<CEngineAlerts> alerts;
  // The font objects behind the font cache's entries.
  Service<CFontObjects> fonts;
  // The world's answers to the messages' entity parameters.
  Service<const CMessageWorld> messageWorld;
  // The CD-audio and wave libraries the music and the effects play through.
  Service<const SoundLibraryCalls> soundLibraries;
  // Where the game's files are found on this machine.
  Service<const CGameFileResolver> gameFiles;
};

// The engine's part as placed; a run that never placed it ends here, named.
inline CEngineServices& EngineServices() { return ServicePart<CEngineServices>(); }

// The engine's services of a run without windows: failures on standard
// error, no font objects, no world behind the messages, the real sound
// libraries and the platform's file layer.
CEngineServices HeadlessEngineServices();
