// The campaign battles' set-up scripts, read as the game reads them: the
// first byte picks the form. Even: the rest is a file on disk that
// LoadAndRun takes (bytecode when it bears the magic, else text). Odd: the
// rest is text; what compiles must run to its own end and compile again to
// the same bytes from a file. The record never holds a value out of range.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "war/SenjutsuMapData.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {
class FuzzDoc : public CRecordingDocLink {
 public:
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

void CheckRecord(const CSenjutsuMapData& r) {
  for (int i = 0; i < kSenjutsuUnits; ++i) {
    if (r.GetButaiArmyKind(i) < 0 || r.GetButaiArmyKind(i) > 5 || r.GetButaiHeika(i) < 0 || r.GetButaiHeika(i) > 7)
      __builtin_trap();
    if (r.GetButaiX(i) < 0 || r.GetButaiX(i) > 19 || r.GetButaiY(i) < 0 || r.GetButaiY(i) > 19) __builtin_trap();
    if (r.IsButaiUsed(i) && r.FindButai(r.GetButaiBushou(i)->GetId()) > i) __builtin_trap();
  }
  for (int i = 0; i < kSenjutsuTraps; ++i) {
    const int k = r.GetWanaKind(i);
    if (k < -1 || k > 4 || r.GetWanaX(i) < 0 || r.GetWanaX(i) > 19 || r.GetWanaY(i) < 0 || r.GetWanaY(i) > 19)
      __builtin_trap();
    const int s = r.GetOffSakuryaku(i), d = r.GetDefSakuryaku(i);
    if ((s != -1 && (s < 5 || s > 31)) || (d != -1 && (d < 5 || d > 31))) __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  auto* doc = new FuzzDoc;
  doc->data->InitRecordIds();
  // Officers with names, so that unit lines find someone.
  for (int id = 0; id < 40; ++id) {
    CBushou* b = doc->data->GetBushou(id * 13);
    b->SetSei("吳");
    b->RebuildName();
  }
  SetGameDoc(doc);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  if (data[0] % 2 == 0) {
    const std::string path = fuzz::Put("D_Camp00.gd", data + 1, size - 1);
    CSenjutsuMapData record;
    record.LoadAndRun(path.c_str());
    CheckRecord(record);
    return 0;
  }
  CSenjutsuMapData record;
  std::vector<std::uint8_t> code;
  if (!record.CompileText(data + 1, size - 1, code)) return 0;
  if (!CSenjutsuScript::IsSenjutsuMapData(code.data(), code.size())) __builtin_trap();
  if (record.Run(code.data(), code.size()) != code.size()) __builtin_trap();
  CheckRecord(record);
  const std::string text = fuzz::Put("D_Camp00.txt", data + 1, size - 1);
  const std::string compiled = fuzz::Folder() + "D_Camp00.gd";
  CSenjutsuScript compiler;
  if (!compiler.Compile(compiled.c_str(), text.c_str())) __builtin_trap();
  if (!compiler.ReadFile(compiled.c_str()) || compiler.GetBuffer() != code) __builtin_trap();
  return 0;
}
