#pragma once
// The officer editors' art: frames, title plates, value sheets, buttons,
// skill and equipment labels, the portrait marker and the historical
// editor's two pages.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetEditorArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawEditorPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
