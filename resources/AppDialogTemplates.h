/*
 * Constant tables that describe four dialogs as data. Each row of the template table at the end
 * carries a dialog's id, starting size, style and font, and points to a control table together
 * with its length, so the control tables have to be defined first. The load and save dialogs share
 * their slot grid through a macro, which keeps the two in step.
 */
#pragma once
// The templates of the application's own dialogs: settings, version, and
// the load and save dialogs with their nine slot buttons. Each dialog sizes
// itself to its frame picture and places its controls by its layout table;
// the sizes here are only those before that.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

// One face name for all four templates, so the dialogs cannot drift apart in font.
inline constexpr const char* kAppDialogFace = "細明體";
// Has no button type bits, which means a plain push button; the OK rows add BS_DEFPUSHBUTTON so
// that Enter presses them.
constexpr DWORD kAppButton = WS_VISIBLE | WS_TABSTOP;

// Every control starts at 0,0 and would lie on the others if the layout did not move it. 7368 and
// 7369 also start with no size, so they show nothing until they are given one. Ids 1 and 2 are the
// standard IDOK and IDCANCEL.
inline constexpr DialogControlTemplate kSettingsControls[] = {
    {4870, "Static", 0, 0, 104, 20, WS_VISIBLE, "", 0},
    {4871, "Static", 0, 0, 104, 20, WS_VISIBLE, "", 0},
    {4872, "Static", 0, 0, 104, 20, WS_VISIBLE, "", 0},
    {4873, "Static", 0, 0, 104, 20, WS_VISIBLE, "", 0},
    {4874, "Static", 0, 0, 104, 20, WS_VISIBLE, "", 0},
    {4883, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4884, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4885, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4886, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4890, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4891, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4892, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4893, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4894, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4895, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {4896, "Button", 0, 0, 72, 32, kAppButton, "", 0},
    {7368, "Button", 0, 0, 0, 0, kAppButton, "", 0},
    {7369, "Button", 0, 0, 0, 0, kAppButton, "", 0},
    {1, "Button", 0, 0, 72, 32, kAppButton | BS_DEFPUSHBUTTON, "確定", 0},
    {2, "Button", 0, 0, 72, 32, kAppButton, "取消", 0},
};
// Has no cancel button: id 1 is the only control here that can be pressed.
inline constexpr DialogControlTemplate kVersionControls[] = {
    {1327, "Static", 0, 0, 256, 64, WS_VISIBLE, "", 0},
    {1002, "Static", 0, 0, 336, 20, WS_VISIBLE, "", 0},
    {1326, "Static", 0, 0, 336, 60, WS_VISIBLE, "", 0},
    {1341, "Static", 0, 0, 200, 20, WS_VISIBLE, "", 0},
    {1, "Button", 0, 0, 72, 32, kAppButton | BS_DEFPUSHBUTTON, "確定", 0},
};
// Three rows of three, with ids running left to right and then down: id = 2200 + row * 3 + column.
// The step is 192 across and 128 down, which leaves 4 between the 188 x 124 buttons. Slot 2207 is
// row 2, column 1, so x = 16 + 192 = 208 and y = 40 + 2 * 128 = 296. The last entry is the cancel
// button, id 2. There is no trailing comma, so the table using the macro supplies it.
#define TAVO_SLOT_BUTTONS                                                                                   \
  {2200, "Button", 16, 40, 188, 124, kAppButton, "", 0}, {2201, "Button", 208, 40, 188, 124, kAppButton, "", 0}, \
      {2202, "Button", 400, 40, 188, 124, kAppButton, "", 0},                                               \
      {2203, "Button", 16, 168, 188, 124, kAppButton, "", 0},                                               \
      {2204, "Button", 208, 168, 188, 124, kAppButton, "", 0},                                              \
      {2205, "Button", 400, 168, 188, 124, kAppButton, "", 0},                                              \
      {2206, "Button", 16, 296, 188, 124, kAppButton, "", 0},                                               \
      {2207, "Button", 208, 296, 188, 124, kAppButton, "", 0},                                              \
      {2208, "Button", 400, 296, 188, 124, kAppButton, "", 0},                                              \
      {2, "Button", 512, 436, 72, 32, kAppButton, "", 0}
inline constexpr DialogControlTemplate kLoadControls[] = {
    TAVO_SLOT_BUTTONS,
    {2209, "Static", 0, 0, 0, 0, WS_VISIBLE, "", 0},
};
// The edit field and its label fit in the strip above the first slot row: the field ends at y = 12
// + 16 = 28 and the slots begin at 40. ES_AUTOHSCROLL lets the text run on past the width of the
// field.
inline constexpr DialogControlTemplate kSaveControls[] = {
    TAVO_SLOT_BUTTONS,
    {2003, "Edit", 416, 12, 164, 16, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, "", 0},
    {2010, "Static", 336, 10, 72, 20, WS_VISIBLE, "", 0},
};
#undef TAVO_SLOT_BUTTONS

// The lengths come from sizeof, so a control added to a table is counted without a change here.
// This works only while the names are real arrays; on a pointer the division would give a wrong
// count.
inline constexpr DialogTemplate kAppDialogTemplates[] = {
    {285, 0, 0, 424, 344, WS_POPUP | DS_CENTER, kAppDialogFace, 16, "", kSettingsControls,
     static_cast<int>(sizeof kSettingsControls / sizeof kSettingsControls[0])},
    {130, 0, 0, 400, 272, WS_POPUP | DS_CENTER, kAppDialogFace, 16, "", kVersionControls,
     static_cast<int>(sizeof kVersionControls / sizeof kVersionControls[0])},
    {511, 0, 0, 600, 500, WS_POPUP | DS_CENTER, kAppDialogFace, 16, "", kLoadControls,
     static_cast<int>(sizeof kLoadControls / sizeof kLoadControls[0])},
    {510, 0, 0, 600, 500, WS_POPUP | DS_CENTER, kAppDialogFace, 16, "", kSaveControls,
     static_cast<int>(sizeof kSaveControls / sizeof kSaveControls[0])},
};
inline constexpr int kAppDialogTemplateCount =
    static_cast<int>(sizeof kAppDialogTemplates / sizeof kAppDialogTemplates[0]);

}  // namespace resources
