#pragma once
// The templates of the personnel command dialogs: 310 recruit, 311 search,
// 326 summon, 328 wander, 325 move, 323 transport. The move and transport
// dialogs carry their three stock sliders; the dialogs create the rest and
// size themselves to their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kMoveControls[] = {
    {5700, "CustomSlider", 88, 272, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {5703, "CustomSlider", 88, 304, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {5706, "CustomSlider", 88, 336, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogControlTemplate kTransportControls[] = {
    {5700, "CustomSlider", 88, 184, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {5703, "CustomSlider", 88, 216, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {5706, "CustomSlider", 88, 248, 184, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogTemplate kPersonnelDialogTemplates[] = {
    {310, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {311, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {326, 0, 0, 408, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {328, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {325, 0, 0, 408, 408, WS_POPUP | DS_CENTER, "細明體", 16, "", kMoveControls,
     static_cast<int>(sizeof kMoveControls / sizeof kMoveControls[0])},
    {323, 0, 0, 408, 320, WS_POPUP | DS_CENTER, "細明體", 16, "", kTransportControls,
     static_cast<int>(sizeof kTransportControls / sizeof kTransportControls[0])},
};
inline constexpr int kPersonnelDialogTemplateCount =
    static_cast<int>(sizeof kPersonnelDialogTemplates / sizeof kPersonnelDialogTemplates[0]);

}  // namespace resources
