#pragma once
// The poetry contest's board: one visual-object control that fills the
// window, which takes the size of its background when it opens.
#include "platform/mfc/DialogTemplate.h"
#include "resources/DialogTemplates.h"

namespace resources {

inline constexpr DialogControlTemplate kPoetryBoardControls[] = {
    {2021, "VOCtrl", 0, 0, 480, 320, kVOCtrlStyle, "", 0}};

inline constexpr DialogTemplate kContestDialogTemplates[] = {
    {502, 0, 0, 480, 320, kPopup, kDialogFace, 16, "", kPoetryBoardControls, 1},
};
inline constexpr int kContestDialogTemplateCount =
    static_cast<int>(sizeof kContestDialogTemplates / sizeof kContestDialogTemplates[0]);

}  // namespace resources
