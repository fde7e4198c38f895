#pragma once
// Drawn art of the missions: the frames and title words of the officer
// mission dialog and of the chronology dialog.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

// The picture when it is one of ours, else nothing (the generic art stands).
std::optional<GraphicFilePicture> MakeMissionArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetMissionArtShape(int id);

}  // namespace tavo::tool
