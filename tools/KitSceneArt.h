#pragma once
// The pictures of the scenes in the data kit: the three stages, the actors'
// frame sets, the bottom panel, the caption frame and the portraits of the
// generic figures (emperor, messenger, soldier, commoner ...).
#include <cstdint>
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {

// The shape of a scene picture; nothing for other ids.
std::optional<PictureShape> KitScenePictureShape(int id);
// The picture itself; nothing for other ids.
std::optional<GraphicFilePicture> MakeKitScenePicture(int id, std::uint32_t seed);

}  // namespace tavo::tool
