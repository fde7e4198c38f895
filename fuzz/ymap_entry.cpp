// The field-map reader: the first byte chooses the path. Even: the rest is
// a whole archive, read as the war reads it for the battlefield numbered by
// the second byte. Odd: the rest is the bytes of one entry. Either way the
// map holds a sound field afterwards, the loaded one or the bare one.
#include <cstdint>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "war/WarYasenMap.h"

namespace {
void CheckSound(const CWarYasenMap& map, bool taken) {
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const CWarMapCell* c = map.GetCell(x, y);
      const int t = c->GetStoredTerrain(), s = c->GetStructure(), k = c->GetObjectiveIndex(), n = c->GetEntryNumber();
      if (t < 0 || t >= kTerrainKinds || s < -1 || s >= kStructureKinds || k < -1 || k > 6) __builtin_trap();
      if (n != -1 && (n < 1 || n > 80)) __builtin_trap();
      if (!taken && t != kTerrainPlain) __builtin_trap();
    }
  if (map.GetCampQuarter() < 0 || map.GetCampQuarter() > 3) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static CWarYasenMap map;
  if (data[0] % 2 == 0) {
    const std::string path = fuzz::Put("D_YMap.gd", data + 2, size - 2);
    map.MakeBareField();
    const bool taken = map.LoadFrom(path.c_str(), data[1]);
    CheckSound(map, taken);
  } else {
    const bool taken = map.TakeEntry(data + 1, size - 1, nullptr);
    CheckSound(map, taken);
  }
  return 0;
}
