#pragma once
// The templates of the dialog framework's own windows: message windows,
// speech and picture windows, the balloon, the message box, the text input
// and the choice menu. Sizes fit the frame pictures (the sample data's
// placeholders have the same sizes); windows built of a visual-object
// control resize to its background when they open.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"
#include "resources/ListStyles.h"

namespace resources {

constexpr const char* kDialogFace = "細明體";
constexpr DWORD kPopup = WS_POPUP;
constexpr DWORD kVOCtrlStyle = WS_VISIBLE | 0x1;  // reports mouse actions

inline constexpr DialogControlTemplate kMessageWindowControls[] = {
    {1010, "VOCtrl", 0, 0, 300, 100, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kSpeechControls[] = {{1012, "VOCtrl", 0, 0, 400, 176, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kMessageBoxControls[] = {
    {1, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 0},
    {1020, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "", 0},
    {1021, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "", 0},
    {1018, "Static", 12, 12, 200, 48, WS_VISIBLE, "", 0},
};
inline constexpr DialogControlTemplate kBalloonControls[] = {{1014, "VOCtrl", 0, 0, 200, 80, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kPictureControls[] = {{1324, "VOCtrl", 0, 0, 528, 192, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kPictureMessageControls[] = {
    {5000, "VOCtrl", 0, 0, 300, 200, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kTheaterControls[] = {{1013, "VOCtrl", 0, 0, 800, 600, kVOCtrlStyle, "", 0}};
inline constexpr DialogControlTemplate kTextInputControls[] = {
    {5020, "Edit", 32, 92, 112, 24, WS_VISIBLE | WS_TABSTOP, "", 0},
    {5021, "Static", 24, 44, 208, 32, WS_VISIBLE, "", 0},
    {1, "Button", 80, 140, 72, 32, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "確定", 0},
    {2, "Button", 160, 140, 72, 32, WS_VISIBLE | WS_TABSTOP, "取消", 0},
};

// 131: the list dialogs; the layout places every control. A right click on
// a chooser's body cancels it (DS_NOIDLEMSG below) as its cancel button
// does: the officer choosers answer "none" to either.
inline constexpr DialogControlTemplate kListDialogControls[] = {
    {6801, "SysTabControl32", 0, 0, 100, 24, WS_VISIBLE | WS_TABSTOP | 0x0100 /* buttons */, "", 0},
    {6800, "SysListView32", 0, 24, 100, 100, kReportListStyle, "", 0},
    {6802, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "全選", 0},
    {6803, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "全清", 0},
    {1, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "確定", 0},
    {2, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "取消", 0},
    {6804, "Static", 0, 0, 80, 20, WS_VISIBLE, "", 0},
};

inline constexpr DialogTemplate kDialogTemplates[] = {
    {131, 0, 0, 600, 440, kPopup | WS_THICKFRAME | DS_NOIDLEMSG, kDialogFace, 12, "", kListDialogControls, 7},
    {134, 0, 0, 300, 100, kPopup, kDialogFace, 16, "", kMessageWindowControls, 1},
    {136, 0, 0, 400, 176, kPopup, kDialogFace, 16, "", kSpeechControls, 1},
    {137, 0, 0, 240, 120, kPopup, kDialogFace, 16, "", kMessageBoxControls, 4},
    {138, 0, 0, 800, 600, kPopup | 0x40, kDialogFace, 9, "", kTheaterControls, 1},
    {221, 0, 0, 200, 80, kPopup, kDialogFace, 16, "", kBalloonControls, 1},
    {223, 0, 0, 528, 192, kPopup, kDialogFace, 16, "", kPictureControls, 1},
    {390, 0, 0, 300, 200, kPopup, kDialogFace, 16, "", kPictureMessageControls, 1},
    {392, 0, 0, 240, 196, kPopup, kDialogFace, 16, "", kTextInputControls, 4},
    {393, 0, 0, 328, 292, kPopup, kDialogFace, 12, "", nullptr, 0},
};
inline constexpr int kDialogTemplateCount = static_cast<int>(sizeof kDialogTemplates / sizeof kDialogTemplates[0]);

}  // namespace resources
