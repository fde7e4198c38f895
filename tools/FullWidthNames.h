#pragma once
// Every name of a world at the full width its record keeps, for looking
// over the screens with the longest names a player can meet: the sample's
// names are short, and a box cut for them hides nothing until a data set
// fills its fields.
#include <cstdint>

#include "world/SaveFile.h"

namespace tavo::tool {

// Fills each name field of every record in use in `body` (officers'
// family, given and style names, cities, forces' own names, treasures,
// ranks, places, titles, provinces, the emperor and the scenario's title)
// with the widest double-byte character, as many as the field holds before
// its terminator; readings take the widest letter. The widths are the
// fields' own in the body's layout (world/SaveSchema.cpp); a reader that
// keeps fewer bytes cuts them as it cuts any name it reads. The data kit
// writes its scenarios so with `tavo-tool datakit DIR --full-names`.
void FillNamesToTheirWidth(BodyLayout layout, std::uint8_t* body);

}  // namespace tavo::tool
