#pragma once
// The templates of the stratagem dialogs: 306 攏絡, 307 流言, 308 埋伏,
// 309 破壞, 324 諜報; and 320, the gift to the court, with its slider. They carry no controls: the dialogs create theirs and size
// themselves to their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kCourtControls[] = {
    {5504, "CustomSlider", 88, 112, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
};

inline constexpr DialogTemplate kStratagemDialogTemplates[] = {
    {306, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {307, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {308, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {309, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {320, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", kCourtControls,
     static_cast<int>(sizeof kCourtControls / sizeof kCourtControls[0])},
    {324, 0, 0, 328, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kStratagemDialogTemplateCount =
    static_cast<int>(sizeof kStratagemDialogTemplates / sizeof kStratagemDialogTemplates[0]);

}  // namespace resources
