// The exchange files of registered officers and new treasures come from
// other players. The first byte picks the file (mod 4: officers, their
// biographies, treasures, their descriptions); the rest is the file. A file
// the reader takes must come out of the writer, and off the disk, as a
// file it takes again, and no treasure may end up in two chains.
#include <cstdint>
#include <memory>

#include "editor/ExchangeFiles.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/sys/Files.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/RecordingDocLink.h"

namespace {
class FuzzDoc : public CRecordingDocLink {
 public:
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};
FuzzDoc* g_doc = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  g_doc = new FuzzDoc;
  g_doc->data->InitRecordIds();
  SetGameDoc(g_doc);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 1) return 0;
  const char* const names[4] = {exchange::kNBData, exchange::kNBText, exchange::kNIData, exchange::kNIText};
  const char* name = names[bytes[0] % 4];
  fuzz::Put(name, bytes + 1, size - 1, tavo::sys::UserFolder());
  if (exchange::ReadFile(name) != exchange::kDone) return 0;
  if (!exchange::CheckFile(name, exchange::PackFile(name))) __builtin_trap();
  // What the game wrote back is a file it reads again.
  if (exchange::WriteFile(name) != exchange::kDone || exchange::ReadFile(name) != exchange::kDone) __builtin_trap();
  CGameData& d = *g_doc->data;
  int linked[kItemCount] = {};
  for (int id = 0; id < kBushouCount; ++id) {
    int steps = 0;
    for (CItem* it = d.GetBushou(id)->GetItemChain().GetHead(); IsValidItem(it); it = it->GetNextItem()) {
      if (++steps > kItemCount || ++linked[it->GetId()] > 1) __builtin_trap();
    }
  }
  return 0;
}
