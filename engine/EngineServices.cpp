/*
 * Puts together the engine's services for a run without windows, with the alerts object defined
 * here and the other parts taken from their own modules.
 */
#include "engine/EngineServices.h"

#include <cstdio>

#include "engine/EngineAlerts.h"
#include "engine/FontCache.h"
#include "engine/GameFile.h"
#include "engine/MessageObject.h"
#include "engine/SoundManager.h"

namespace {

class CHeadlessEngineAlerts : public CEngineAlerts {
 public:
  void ShowMessageFailure(const char*) override {}
  void ShowGraphicFailure(const char* text) override { std::fprintf(stderr, "%s\n", text); }
};

}  // namespace

CEngineAlerts& HeadlessEngineAlerts() {
  // Built on the first call and kept until the program exits, so the returned services can refer
  // to it.
  static CHeadlessEngineAlerts alerts;
  return alerts;
}

CEngineServices HeadlessEngineServices() {
  return {.alerts = HeadlessEngineAlerts(),
          .fonts = HeadlessFontObjects(),
          .messageWorld = HeadlessMessageWorld(),
          .soundLibraries = SoundLibraries(),
          .gameFiles = PlatformGameFiles()};
}
