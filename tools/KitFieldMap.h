#pragma once
// The field-map file "D_YMap.gd": one 20 x 20 battlefield per place, laid
// from the terrain of the place's field number with the objectives and
// entry cells of the place.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/PackEncoder.h"

namespace tavo::tool {

struct FieldMapCell {
  int terrain = 5;
  int structure = -1;
  int objective = -1;
  int entry = -1;
};
using FieldMapEntry = std::array<FieldMapCell, 400>;

// The battlefield of place p of the kit's world.
FieldMapEntry BuildFieldMapEntry(std::uint32_t seed, int place);
// 400 records of four signed 32-bit little-endian values, row by row.
Bytes EncodeFieldMapEntry(const FieldMapEntry& entry);
// Every place's entry, 0-191.
std::vector<Bytes> BuildFieldMapArchive(std::uint32_t seed);

}  // namespace tavo::tool
