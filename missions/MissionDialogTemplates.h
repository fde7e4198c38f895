/*
 * Holds the constant tables from which the mission dialog (617) and the chronology dialog (618)
 * are built. Each dialog row points to its own control table and takes the control count from
 * sizeof, so a control added to a table is counted without further change.
 */
#pragma once
// The templates of the mission and chronology dialogs; their layouts place
// the controls.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace missions {

inline constexpr const char* kMissionDialogFace = "細明體";
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
// The owner draws the rows while the list box still keeps their strings; LBS_NOINTEGRALHEIGHT
// holds the box at its full height instead of trimming it to whole rows.
constexpr DWORD kList = WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

// Positions are 0 because the dialog's layout sets them by control id, so an id changed here must
// change there too.
inline constexpr DialogControlTemplate kMissionControls[] = {
    {7364, "Static", 0, 0, 128, 16, kShown, "", 0}, {7365, "Static", 0, 0, 288, 80, kShown, "", 0},
    {7366, "Static", 0, 0, 72, 16, kShown, "", 0},  {7367, "Static", 0, 0, 288, 80, kShown, "", 0},
    {IDOK, "Button", 0, 0, 72, 32, kButton, "", 0},
};
inline constexpr DialogControlTemplate kChronologyControls[] = {
    {7388, "Static", 0, 0, 64, 16, kShown, "", 0},
    {7383, "ScrollBar", 0, 0, 16, 396, kShown | SBS_VERT, "", 0},
    {7384, "ListBox", 0, 0, 72, 400, kList, "", 0},
    {7385, "ListBox", 0, 0, 288, 400, kList, "", 0},
    {7386, "ListBox", 0, 0, 288, 400, kList, "", 0},
    {7387, "Button", 0, 0, 72, 32, kButton, "", 0},
    {IDOK, "Button", 0, 0, 72, 32, kButton, "", 0},
};
inline constexpr DialogTemplate kMissionDialogTemplates[] = {
    {617, 0, 0, 336, 388, WS_POPUP | DS_CENTER, kMissionDialogFace, 16, "", kMissionControls,
     static_cast<int>(sizeof kMissionControls / sizeof kMissionControls[0])},
    {618, 0, 0, 752, 540, WS_POPUP | DS_CENTER, kMissionDialogFace, 16, "", kChronologyControls,
     static_cast<int>(sizeof kChronologyControls / sizeof kChronologyControls[0])},
};
inline constexpr int kMissionDialogTemplateCount =
    static_cast<int>(sizeof kMissionDialogTemplates / sizeof kMissionDialogTemplates[0]);

}  // namespace missions
