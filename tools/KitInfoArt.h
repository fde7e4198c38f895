#pragma once
// The information windows' art: their frames with the title band, the
// title plates, the officer's picture panels and the small pictures they
// show (troop kinds, equipment, skills, city conditions, features and
// specialties), each carrying its name so that a player reads it at once.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetInfoArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawInfoPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
