#pragma once
// The templates of the personal commands' dialogs: 351 training, 352 and 353
// selling and buying a treasure, 360 seeking, 361 recommending, 367 a
// donation or withdrawal. Only the treasure picker and the slider are
// template controls; the dialogs create the rest and size themselves to
// their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kItemPickerControls[] = {
    {6220, "VOCtrl", 8, 56, 424, 200, WS_VISIBLE, "", 0},
};

inline constexpr DialogControlTemplate kAmountControls[] = {
    {6200, "CustomSlider", 80, 56, 176, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogTemplate kPersonalDialogTemplates[] = {
    {351, 0, 0, 392, 268, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {352, 0, 0, 424, 348, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {353, 0, 0, 584, 372, WS_POPUP | DS_CENTER, "細明體", 16, "", kItemPickerControls,
     static_cast<int>(sizeof kItemPickerControls / sizeof kItemPickerControls[0])},
    // The interactions: 356 patrol, 357 letter, 358 gift, 359 visit.
    {356, 0, 0, 272, 112, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {357, 0, 0, 272, 128, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {358, 0, 0, 272, 144, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {359, 0, 0, 272, 128, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {360, 0, 0, 280, 180, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {361, 0, 0, 280, 180, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {367, 0, 0, 280, 180, WS_POPUP | DS_CENTER, "細明體", 16, "", kAmountControls,
     static_cast<int>(sizeof kAmountControls / sizeof kAmountControls[0])},
};
inline constexpr int kPersonalDialogTemplateCount =
    static_cast<int>(sizeof kPersonalDialogTemplates / sizeof kPersonalDialogTemplates[0]);

}  // namespace resources
