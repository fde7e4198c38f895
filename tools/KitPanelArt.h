#pragma once
// The main map's panel pictures: the city markers of the small realm map in
// the flag colours, the position marks, the function panel's frames, buttons
// and sub-menus, the season pieces, the realm maps, and the information
// block of the command panel (backgrounds and label sheets).
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {

// Marker pictures by flag number (two looks) and the unowned marker.
constexpr int kPanelMarkerFirst = 740;
constexpr int kPanelMarkerLookFirst = 795;
constexpr int kPanelMarkerSize = 16;
constexpr int kPanelFlagCount = 54;

std::optional<PictureShape> GetPanelArtShape(int id);
// The words drawn on a command button's picture (the command's name), or
// null for a picture that is no command button.
const char* GetCommandButtonWords(int image);

}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawMainMapPanelPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
