// Save and scenario files come from disk and may be damaged: the header
// reader, the body checks and, for bodies the checks accept, every table
// reader and the rebuild after a load must stay in bounds.
#include "world/SaveFile.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/FuzzServices.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"

namespace {
class FuzzDoc : public CRecordingDocLink {
 public:
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static FuzzDoc* doc = [] {
    fuzz::UseHeadlessWorld();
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
  ReadWholeBody(*doc->data, layout, body.data());
  std::vector<BYTE> out(kExtendedBodySize, 0);
  WriteWholeBody(*doc->data, out.data());
  // With bit 0x40, the save just written is damaged by the input's first
  // bytes and read back: the extended reader sees bodies close to real ones.
  if (bytes[0] & 0x40) {
    for (std::size_t i = 1; i + 2 < std::min<std::size_t>(size, 64); i += 3)
      out[(static_cast<std::size_t>(bytes[i]) << 8 | bytes[i + 1]) * 3 % out.size()] ^= bytes[i + 2];
    if (CheckBody(BodyLayout::Extended, out.data())) ReadWholeBody(*doc->data, BodyLayout::Extended, out.data());
  }
  return 0;
}
