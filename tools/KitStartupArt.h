#pragma once
// The start-up pages' art: page backgrounds and panels (KitStartupArtPages)
// beside the rows and buttons of KitStartupArt.
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool {
std::optional<PictureShape> GetStartupPageArtShape(int id);
namespace art {
bool DrawStartupPageArt(const PictureRequest& request, Canvas& canvas);
}  // namespace art
}  // namespace tavo::tool
