#pragma once
// The templates of the battle command dialogs: 200 the unit's commands,
// 201 attack, 202 stratagems, 203 strategies, 205 summoning, 206 weather
// and 207 wind. They carry no controls: the
// dialogs make a picture button for each command they offer and size
// themselves to them. 212 (the strategy preparation) and 269 (the siege's
// order list) make their controls from their layout tables and take the
// size of their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogTemplate kWarDialogTemplates[] = {
    {200, 0, 0, 160, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {201, 0, 0, 160, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {202, 0, 0, 160, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {203, 0, 0, 160, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {205, 0, 0, 160, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {206, 0, 0, 304, 88, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {207, 0, 0, 160, 240, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {212, 0, 0, 576, 476, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {269, 0, 0, 472, 500, WS_POPUP, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kWarDialogTemplateCount =
    static_cast<int>(sizeof kWarDialogTemplates / sizeof kWarDialogTemplates[0]);

}  // namespace resources
