#pragma once
// Drawn art of the save-slot pictures and of the frames of the settings,
// version, load and save dialogs: slot buttons whose four phases hold the
// slot's text, slot numbers, option marks and mission badges.
#include <cstdint>
#include <optional>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

// The picture when it is one of ours, else nothing (the generic art stands).
std::optional<GraphicFilePicture> MakeSlotArt(const char* fileName, int id, std::uint32_t seed);
// The size of such a picture.
std::optional<PictureShape> GetSlotArtShape(const char* fileName, int id);

}  // namespace tavo::tool
