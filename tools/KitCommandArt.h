#pragma once
// Drawn art of the command dialogs: their frames, the troop-kind button
// (a row per troop kind, a column per state), the army-kind banners, the
// delegation and role badges and the city command pictures.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeCommandArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetCommandArtShape(int id);

}  // namespace tavo::tool
