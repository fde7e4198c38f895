#pragma once
// What the war benchmarks share: a document over the generated scenario,
// read afresh before each war, and a root task that runs one child to its
// end.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/GameProcess.h"
#include "tools/ScenarioKit.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace tavo::bench {

class CWarBenchDoc : public CRecordingDocLink {
 public:
  CWarBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    m_body = tavo::tool::BuildScenarioBody(0, 1);
  }
  ~CWarBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }
  CGameData& Data() { return *m_data; }
  void Reload() { ReadWholeBody(*m_data, BodyLayout::Scenario, m_body.data()); }

 private:
  std::unique_ptr<CGameData> m_data;
  std::vector<std::uint8_t> m_body;
};

class CBenchRoot : public CGameProcess {
 public:
  CBenchRoot() : CGameProcess(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {
    if (child) {
      CTask* c = child;
      child = nullptr;
      SetNext(c, 1);
      return;
    }
    done = true;
  }
  CTask* child = nullptr;
  bool done = false;
};

}  // namespace tavo::bench
