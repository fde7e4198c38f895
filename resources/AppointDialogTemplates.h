#pragma once
// The templates of the appointment dialogs: 330 the strategist, 331 a
// governor, 332 dismissals, 333 confiscation, 334 bestowal, 335 stipends,
// 336 the council (with its middle map), 337 the general titles. The
// dialogs create their other controls and size themselves to their frames.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogControlTemplate kCouncilControls[] = {
    {5600, "TAVO_MiddleMapInformationCtrl", 16, 52, 400, 360, WS_VISIBLE, "", 0},
};

inline constexpr DialogTemplate kAppointDialogTemplates[] = {
    {330, 0, 0, 440, 304, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {331, 0, 0, 440, 304, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {332, 0, 0, 440, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {333, 0, 0, 440, 440, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {334, 0, 0, 440, 440, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {335, 0, 0, 440, 236, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {336, 0, 0, 728, 480, WS_POPUP | DS_CENTER, "細明體", 16, "", kCouncilControls,
     static_cast<int>(sizeof kCouncilControls / sizeof kCouncilControls[0])},
    {337, 0, 0, 600, 400, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kAppointDialogTemplateCount =
    static_cast<int>(sizeof kAppointDialogTemplates / sizeof kAppointDialogTemplates[0]);

}  // namespace resources
