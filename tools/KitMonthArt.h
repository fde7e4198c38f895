#pragma once
// Drawn art of the month: the Dippers' night sky and ranking board, the
// pictures of deaths, ceremonies and accessions, the palace stage, and the
// poetry contest's board, banner and score columns.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

// The picture when it is one of ours, else nothing (the generic art stands).
std::optional<GraphicFilePicture> MakeMonthArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetMonthArtShape(int id);

}  // namespace tavo::tool
