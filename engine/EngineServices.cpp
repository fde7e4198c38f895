#include "engine/EngineServices.h"

#include <cstdio>
#include <cstdlib>

#include "engine/EngineAlerts.h"
#include "engine/FontCache.h"
#include "engine/GameFile.h"
#include "engine/MessageObject.h"
#include "engine/SoundManager.h"

namespace {

CEngineServices* g_part = nullptr;

class CHeadlessEngineAlerts : public CEngineAlerts {
 public:
  void ShowMessageFailure(const char*) override {}
  void ShowGraphicFailure(const char* text) override { std::fprintf(stderr, "%s\n", text); }
};

}  // namespace

CEngineServices& EngineServices() {
  if (!g_part) {
    std::fprintf(stderr, "tavo: the game has no engine services\n");
    std::abort();
  }
  return *g_part;
}

void PlaceEngineServices(CEngineServices* part) { g_part = part; }

CEngineAlerts& HeadlessEngineAlerts() {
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
