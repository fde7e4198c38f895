#pragma once
// The fuzz targets link the libraries of the reader they feed and not the
// wiring, so each puts the headless parts of the services it reads through
// in place itself; the scenario reader's failure messages are kept quiet.
#include "world/GameDocLink.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

namespace fuzz {

class CQuietWorldShell : public CWorldShell {
 public:
  CGameDocLink* FindDocument() override { return nullptr; }
  SaveClock Now() override { return MachineClock(); }
  void ShowScenarioMessage(const char*) override {}
};

// The world's part.
inline void UseHeadlessWorld() {
  static CQuietWorldShell shell;
  static CWorldServices world{.texts = HeadlessWorldTexts(), .shell = shell};
  Services().world = &world;
}

}  // namespace fuzz
