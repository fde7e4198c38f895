// Save and scenario files come from disk and may be damaged: the header
// reader, the body checks and, for bodies the checks accept, every table
// reader and the rebuild after a load must stay in bounds.
#include "world/SaveFile.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "world/GameData.h"
#include "world/GameDoc.h"

namespace {
class FuzzDoc : public CGameDocLink {
 public:
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static FuzzDoc* doc = [] {
    auto* d = new FuzzDoc;
    d->data->InitRecordIds();
    SetGameDoc(d);
    return d;
  }();
  CSaveHeader header;
  header.ReadFrom(bytes, static_cast<int>(size));
  SaveSlotInfo info;
  header.GetSlotInfo(info);
  if (size < 1) return 0;
  // The first byte chooses the layout; the rest is the body, zero-padded.
  const BodyLayout layout = bytes[0] % 3 == 0   ? BodyLayout::Base
                            : bytes[0] % 3 == 1 ? BodyLayout::Extended
                                                : BodyLayout::Scenario;
  std::vector<BYTE> body(static_cast<std::size_t>(BodySize(layout)), 0);
  std::memcpy(body.data(), bytes + 1, std::min(size - 1, body.size()));
  if (bytes[0] & 0x80) UnscrambleBody(kBodyKeyText, body.data(), static_cast<int>(body.size()));
  if (!CheckBody(layout, body.data())) return 0;
  BeginRecordLoad();
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t)
    ReadBodyTable(*doc->data, layout, static_cast<SaveTable>(t), body.data());
  EndRecordLoad();
  doc->data->RebuildAfterLoad();
  std::vector<BYTE> out(kExtendedBodySize, 0);
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t)
    WriteBodyTable(*doc->data, static_cast<SaveTable>(t), out.data());
  return 0;
}
