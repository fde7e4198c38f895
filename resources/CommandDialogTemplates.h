#pragma once
// The templates of the command dialogs built on the command dialog bases:
// 300 the domestic participants, 303 the levy, 305 the drill, 302 the main army, 329 an allied army,
// 327 a trade with the merchant, 301 production. They carry no controls but the trade's slider; the
// dialogs create theirs and size themselves to their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kMarketControls[] = {
    {5525, "CustomSlider", 88, 112, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogTemplate kCommandDialogTemplates[] = {
    {300, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {303, 0, 0, 528, 472, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {305, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {302, 0, 0, 552, 472, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {329, 0, 0, 528, 440, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {327, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", kMarketControls,
     static_cast<int>(sizeof kMarketControls / sizeof kMarketControls[0])},
    {301, 0, 0, 320, 232, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kCommandDialogTemplateCount =
    static_cast<int>(sizeof kCommandDialogTemplates / sizeof kCommandDialogTemplates[0]);

}  // namespace resources
