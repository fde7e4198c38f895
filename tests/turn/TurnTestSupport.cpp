/*
 * Fills a world from the generated scenario body and copies whole worlds out to byte buffers and
 * back, writing and reading the same extended layout so that a saved body can be loaded again.
 */
#include "tests/turn/TurnTestSupport.h"

#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/SaveFile.h"

namespace turntest {

void LoadSampleWorld(CWorldFixtureDoc& doc) {
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
}

std::vector<BYTE> SaveBody(CGameData& data) {
  // The buffer has its full size before the write, which gets a bare pointer and no length.
  std::vector<BYTE> body(kExtendedBodySize, 0);
  WriteWholeBody(data, body.data());
  return body;
}

void LoadSave(CGameData& data, const std::vector<BYTE>& body) {
  ReadWholeBody(data, BodyLayout::Extended, body.data());
}

void ClearCommandMarks(CGameData& data) {
  for (int i = 0; i < kBushouCount; ++i) data.GetBushou(i)->ClearCommandMarked();
}

}  // namespace turntest
