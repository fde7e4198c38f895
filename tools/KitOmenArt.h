#pragma once
// Drawn art of the battles' dark deeds: the picture shown when a plague is
// called down on an officer or an assassin creeps into his camp.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<GraphicFilePicture> MakeOmenArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetOmenArtShape(int id);

}  // namespace tavo::tool
