#pragma once
// Drawn art of the diplomacy dialogs: their frames, a lacquer body whose
// rim carries a band of knotted cord, the sign of envoys between courts.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeDiplomacyArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetDiplomacyArtShape(int id);

}  // namespace tavo::tool
