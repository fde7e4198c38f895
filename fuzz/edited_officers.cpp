// The edited-officer file lies in the player's folder, where anything may
// have replaced it. A table takes a file only whole: a short one leaves it
// as it was; a whole one packs back byte for byte (what the save writes),
// and applying any record leaves each officer's values in their ranges.
// The save's own disk write is left to the unit tests: synced to disk for
// every input, it held the target to a few runs a second.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/EditedBushouFile.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/sys/Files.h"
#include "world/Bushou.h"
#include "world/GameData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string path = fuzz::Put(kEditedBushouFileName, bytes, size, tavo::sys::UserFolder());
  CEditedBushouTable table;
  table.SetBaseWar(7, 55);
  table.MarkEdited(9);
  std::vector<BYTE> before(kEditedBushouFileSize), after(kEditedBushouFileSize);
  table.Pack(before.data());
  const BOOL loaded = LoadEditedBushouFile(table, path.c_str());
  table.Pack(after.data());
  if (!loaded) {
    if (before != after) __builtin_trap();
    return 0;
  }
  if (size < static_cast<std::size_t>(kEditedBushouFileSize) || std::memcmp(after.data(), bytes, after.size()) != 0)
    __builtin_trap();
  static auto* data = new CGameData;
  for (int id = 0; id < kEditedBushouCount; ++id) {
    if (!table.GetFlags(id)) continue;
    CBushou* b = data->GetBushou(id);
    table.ApplyTo(id, b);
    if (b->GetBaseWar() > 100 || b->GetAishou() > 150 || b->GetDuty() > 15 || b->GetCalm() > 7 ||
        b->GetStrategyTendency() > 6 || b->GetPersonnelTendency() > 3 || (b->GetSoubiFlags() & 0xC000))
      __builtin_trap();
  }
  return 0;
}
