#pragma once
// The operations screen's pictures: the board and its frames, the plan
// arrows for each camp quarter, the cursor, the markers of objectives,
// units, the selected unit and traps, and the shade of a cell. The
// battlefield pictures themselves are diamonds of the field's terrain.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<PictureShape> GetOperationsArtShape(int id);

}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawOperationsPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
