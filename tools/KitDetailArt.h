#pragma once
// The art of the officer detail dialogs, the city edit dialog and the
// battle-unit windows: their frames and title plates in the look of the
// information windows, the answer buttons with their words, the city edit
// dialog's state buttons (a row per state, a column per look) and the
// battle unit's status pictures.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetDetailArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawDetailPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
