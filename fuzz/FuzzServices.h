#pragma once
// The fuzz targets link the libraries of the reader they feed and not the
// wiring, so each puts the headless parts of the services it reads through
// in place itself; the scenario reader's failure messages are kept quiet.
#include "engine/EngineServices.h"
#include "fuzz/FuzzFiles.h"
#include "world/GameDocLink.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

namespace fuzz {

// The engine's part, for a target that reads through the engine alone.
inline void UseHeadlessEngine() {
  UseSystemPlatform();
  static CEngineServices engine = HeadlessEngineServices();
  PlaceServicePart(&engine);
}

class CQuietWorldShell : public CWorldShell {
 public:
  CGameDocLink* FindDocument() override { return nullptr; }
  SaveClock Now() override { return MachineClock(); }
  void ShowScenarioMessage(const char*) override {}
};

// The world's part and the engine's below it.
inline void UseHeadlessWorld() {
  UseHeadlessEngine();
  static CQuietWorldShell shell;
  static CWorldServices world{.texts = HeadlessWorldTexts(), .shell = shell};
  PlaceServicePart(&world);
}

}  // namespace fuzz
