#pragma once
// The siege order list's and the strategy preparation's pictures: their
// frames with the column headings over the dark sheets the rows stand on,
// their title plates, the two-state delegation toggle and the plain faces
// of the order list's all-on and all-off buttons.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeWarDialogArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetWarDialogArtShape(int id);

}  // namespace tavo::tool
