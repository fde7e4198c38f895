#pragma once
// Drawn art of the treasure trade: the merchant's cloth behind the offered
// treasures, the frame that marks the chosen one, and the treasures' own
// pictures at the size the trade and information windows show them.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakePersonalArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetPersonalArtShape(int id);

}  // namespace tavo::tool
