// Save and scenario files as the game reads them from disk: the slot probe
// of the load dialog, then the load task's whole-body read (header, the size
// that picks the layout, unscrambling, the body checks) and, for a body it
// accepts, every table reader.
//
// First byte: bit 0 reads the rest as a scenario file, else as a save;
// bits 1-2 pad or cut the rest to the size of layout 1 base, 2 extended,
// 3 scenario (0 leaves it as it is).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "app/SaveTask.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/sys/Files.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"
#include "world/ScenarioInfo.h"

namespace {

class FuzzDoc : public CRecordingDocLink {
 public:
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

class FuzzLoad : public CBodyLoadTask {
 public:
  explicit FuzzLoad(const char* name) : CBodyLoadTask(static_cast<CTask*>(nullptr), name) {}
  bool Read(bool scenario) { return ReadBody(scenario, {"%s", "%s", "%s", "%s"}); }
  void Run() override {}
  const std::vector<BYTE>& Body() const { return m_body; }
  bool Extended() const { return m_extended; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDoc* doc = [] {
    auto* d = new FuzzDoc;
    d->data->InitRecordIds();
    SetGameDoc(d);
    return d;
  }();
  if (size < 1) return 0;
  const bool scenario = data[0] & 1;
  const int fit = (data[0] >> 1) & 3;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (fit != 0) {
    const BodyLayout layouts[] = {BodyLayout::Base, BodyLayout::Extended, BodyLayout::Scenario};
    bytes.resize(static_cast<std::size_t>(kSaveHeaderSize + BodySize(layouts[fit - 1])), 0);
  }
  const char* name = scenario ? "D_Sn001.gd" : "D_Save01.gd";
  fuzz::Put(name, bytes.data(), bytes.size(), tavo::sys::UserFolder());

  if (!scenario) {
    CString text;
    GetSaveSlotText(text, 0);
  } else {
    CScenarioInfo info(name);
    info.Read();
  }
  FuzzLoad load(name);
  if (load.Read(scenario)) {
    const BodyLayout layout = scenario          ? BodyLayout::Scenario
                              : load.Extended() ? BodyLayout::Extended
                                                : BodyLayout::Base;
    if (load.Body().size() != static_cast<std::size_t>(BodySize(layout))) __builtin_trap();
    ReadWholeBody(*doc->data, layout, load.Body().data());
  }
  return 0;
}
