#pragma once
// Drawn art of the month and of the story's end: the Dippers' night sky,
// ranking board and deities, the pictures of deaths, ceremonies and
// accessions, the palace stage, the poetry contest's board, banner and score
// columns, and the small framed stills of the ending and campaign scenes.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

// The picture when it is one of ours, else nothing (the generic art stands).
std::optional<GraphicFilePicture> MakeMonthArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetMonthArtShape(int id);

}  // namespace tavo::tool
