#pragma once
// Drawn art of the officers' visits and patrols: the small scenes the
// picture-message window shows (a sick bed, a tiger hunt, bandits, a
// beggar, a divination, a bridge being mended ...) and the first landmarks
// of the sightseeing visits and the landmark album.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeInteractionArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetInteractionArtShape(int id);

}  // namespace tavo::tool
