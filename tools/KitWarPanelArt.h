#pragma once
// The war panels' pictures: the commander panel's plate, side banners and
// morale gauges, the stratagem budget gauges and their digits, the weather
// icons and wind rings, and the sheets and army headings of the war's
// information pages.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<PictureShape> GetWarPanelArtShape(int id);

}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawWarPanelPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
