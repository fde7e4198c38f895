/*
 * Describes three popup dialogs as constant data, with no code that runs. A control table gives
 * for each control its id, window class, place, size, style and text; the template table at the
 * end ties a dialog id to a box size and to one control table with its length. The control tables
 * have to stand above the template table, because their lengths are taken with sizeof, which needs
 * the finished array.
 */
#pragma once
// The templates of the dialogs around the middle map: the ruler and city
// choosers and the war and disaster report. The dialogs place their
// controls by their own layout tables and size themselves to their frames.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

// Shared by the three templates below. It is a narrow string, so its bytes follow the character
// set the file is compiled with.
inline constexpr const char* kMiddleMapDialogFace = "細明體";
// Has no WS_TABSTOP, so the Tab key does not stop on a map.
constexpr DWORD kMapChild = WS_VISIBLE;

// The ids have a gap: 6611 is not in the table, so a loop from 6600 to 6612 would ask for a
// control that does not exist. Id 2 is the value of IDCANCEL, so the button sends the same command
// as the Esc key.
inline constexpr DialogControlTemplate kKunshuSelectControls[] = {
    {6600, "TAVO_MiddleMapKunshuCtrl", 8, 8, 400, 360, kMapChild, "", 0},
    {6601, "Static", 472, 8, 64, 16, WS_VISIBLE, "", 0},
    {6602, "VOCtrl", 442, 296, 104, 60, WS_VISIBLE, "", 0},
    {6603, "Static", 472, 32, 64, 16, WS_VISIBLE, "", 0},
    {6604, "Static", 472, 56, 96, 16, WS_VISIBLE, "", 0},
    {6605, "Static", 504, 224, 24, 16, WS_VISIBLE, "", 0},
    {6606, "Static", 504, 248, 24, 16, WS_VISIBLE, "", 0},
    {6607, "Static", 472, 88, 24, 16, WS_VISIBLE, "", 0},
    {6608, "Static", 472, 112, 24, 16, WS_VISIBLE, "", 0},
    {6609, "Static", 472, 144, 72, 16, WS_VISIBLE, "", 0},
    {6610, "Static", 472, 168, 72, 16, WS_VISIBLE, "", 0},
    {6612, "Static", 472, 192, 72, 16, WS_VISIBLE, "", 0},
    {2, "Button", 496, 384, 72, 32, WS_VISIBLE | WS_TABSTOP, "取消", 0},
};
// Ids do not follow the screen from top to bottom: 6641 at y 200 lies above 6640 at y 224. There
// is no 6632.
inline constexpr DialogControlTemplate kToshiSelectControls[] = {
    {6630, "TAVO_MiddleMapToshiCtrl", 8, 8, 400, 360, kMapChild, "", 0},
    {6631, "Static", 424, 12, 32, 16, WS_VISIBLE, "", 0},
    {6633, "Static", 464, 8, 24, 24, WS_VISIBLE, "", 0},
    {6634, "Static", 472, 48, 64, 16, WS_VISIBLE, "", 0},
    {6635, "Static", 472, 72, 64, 16, WS_VISIBLE, "", 0},
    {6636, "Static", 520, 96, 24, 16, WS_VISIBLE, "", 0},
    {6637, "Static", 472, 128, 72, 16, WS_VISIBLE, "", 0},
    {6638, "Static", 472, 152, 72, 16, WS_VISIBLE, "", 0},
    {6639, "Static", 472, 176, 72, 16, WS_VISIBLE, "", 0},
    {6640, "Static", 472, 224, 72, 16, WS_VISIBLE, "", 0},
    {6641, "Static", 472, 200, 72, 16, WS_VISIBLE, "", 0},
    {6642, "Static", 488, 256, 64, 16, WS_VISIBLE, "", 0},
    {6643, "Static", 488, 280, 64, 16, WS_VISIBLE, "", 0},
    {6644, "Static", 488, 304, 64, 16, WS_VISIBLE, "", 0},
    {6645, "Static", 488, 328, 64, 16, WS_VISIBLE, "", 0},
    {6646, "Static", 488, 352, 64, 16, WS_VISIBLE, "", 0},
    {2, "Button", 472, 384, 72, 32, WS_VISIBLE | WS_TABSTOP, "取消", 0},
};
// The map ends at y 384 and the bar below it starts at 392, both 400 wide and 24 from the left
// edge of a 448 wide box. No button is listed here.
inline constexpr DialogControlTemplate kWarStatusControls[] = {
    {1323, "TAVO_MiddleMapInformationCtrl", 24, 24, 400, 360, kMapChild, "", 0},
    {1333, "VOCtrl", 24, 392, 400, 40, WS_VISIBLE | 0x1 /* reports mouse actions */, "", 0},
};

// The position 0, 0 is only a filler, since DS_CENTER centres the window. The lengths work out at
// 13, 17 and 2 controls and follow the tables when rows are added or removed.
inline constexpr DialogTemplate kMiddleMapDialogTemplates[] = {
    {394, 0, 0, 584, 472, WS_POPUP | DS_CENTER, kMiddleMapDialogFace, 16, "", kKunshuSelectControls,
     static_cast<int>(sizeof kKunshuSelectControls / sizeof kKunshuSelectControls[0])},
    {395, 0, 0, 560, 472, WS_POPUP | DS_CENTER, kMiddleMapDialogFace, 16, "", kToshiSelectControls,
     static_cast<int>(sizeof kToshiSelectControls / sizeof kToshiSelectControls[0])},
    {222, 0, 0, 448, 464, WS_POPUP | DS_CENTER, kMiddleMapDialogFace, 16, "", kWarStatusControls,
     static_cast<int>(sizeof kWarStatusControls / sizeof kWarStatusControls[0])},
};
// Three at present; taken from the array, so a new template needs no change here.
inline constexpr int kMiddleMapDialogTemplateCount =
    static_cast<int>(sizeof kMiddleMapDialogTemplates / sizeof kMiddleMapDialogTemplates[0]);

}  // namespace resources
