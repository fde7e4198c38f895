#pragma once
// New-officer registration's art: the pages of the list's edit dialog, the
// relation tree and the registered-officer editor, their labels and
// panels, the portrait chooser's cell frame, and the buttons and toggles.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetRegistArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawRegistPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
