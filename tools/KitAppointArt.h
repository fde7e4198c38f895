#pragma once
// Drawn art of the appointment dialogs: their frames (their titles are the
// command dialogs' plates, tools/KitInfoArt.cpp), the council's policy button
// (a row per policy, a column per state) and the sizes of their small
// buttons.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

// The picture when it is one of ours, else nothing (the generic art stands).
std::optional<GraphicFilePicture> MakeAppointArt(int id, std::uint32_t seed);
std::optional<PictureShape> GetAppointArtShape(int id);
std::vector<FramePlate> GetAppointFramePlates(int id);

}  // namespace tavo::tool
