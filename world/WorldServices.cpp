#include "world/WorldServices.h"

#include "platform/win/Window.h"
#include "world/GameDocLink.h"
#include "world/WorldShell.h"

namespace {

// Without the application there is no document to find; the scenario
// reader's messages go to the platform's message box.
class CHeadlessWorldShell : public CWorldShell {
 public:
  CGameDocLink* FindDocument() override { return nullptr; }
  SaveClock Now() override { return MachineClock(); }
  void ShowScenarioMessage(const char* text) override { ::MessageBox(nullptr, text, nullptr, MB_OK); }
};

}  // namespace

CWorldShell& HeadlessWorldShell() {
  static CHeadlessWorldShell shell;
  return shell;
}

CWorldServices HeadlessWorldServices() { return {.texts = HeadlessWorldTexts(), .shell = HeadlessWorldShell()}; }
