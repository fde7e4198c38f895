#pragma once
// The new-treasure editor's art and the event replay page: the edit and
// replay pages, the chooser's picture frame, marker and counter, the list's
// counter, the four category plates, the ten kind buttons and the editor's
// own buttons.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetTreasureArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawTreasurePicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
