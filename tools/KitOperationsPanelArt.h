#pragma once
// The operations phase's own panels and menu: the command menu's plate,
// the attack-plan and defence-plan radios with their boards, the command
// panel with its trap, strategy and end buttons, the trap panel's board,
// the cell and unit plates and the 800 x 600 page radios.
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {

std::optional<PictureShape> GetOperationsPanelShape(int id);

}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawOperationsPanelPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
