#pragma once
// The templates of the diplomacy dialogs: 315 the envoy, 316 the alliance,
// 317 the joint attack, 318 the demand of surrender, 319 the breaking of a
// treaty. They carry only their sliders; the dialogs create the rest.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kShishaControls[] = {
    {5545, "CustomSlider", 88, 144, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};
inline constexpr DialogControlTemplate kDoumeiControls[] = {
    {5566, "CustomSlider", 88, 144, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {5565, "CustomSlider", 88, 176, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};
inline constexpr DialogControlTemplate kKyoudouControls[] = {
    {5581, "CustomSlider", 88, 176, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogTemplate kDiplomacyDialogTemplates[] = {
    {315, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", kShishaControls,
     static_cast<int>(sizeof kShishaControls / sizeof kShishaControls[0])},
    {316, 0, 0, 328, 268, WS_POPUP | DS_CENTER, "細明體", 16, "", kDoumeiControls,
     static_cast<int>(sizeof kDoumeiControls / sizeof kDoumeiControls[0])},
    {317, 0, 0, 328, 268, WS_POPUP | DS_CENTER, "細明體", 16, "", kKyoudouControls,
     static_cast<int>(sizeof kKyoudouControls / sizeof kKyoudouControls[0])},
    {318, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {319, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kDiplomacyDialogTemplateCount =
    static_cast<int>(sizeof kDiplomacyDialogTemplates / sizeof kDiplomacyDialogTemplates[0]);

}  // namespace resources
