/*
 * Holds the control lists of five child pages as constant data and joins them to their page ids in
 * one template table at the end. Shared style constants and four row macros keep the lists short;
 * rows whose size differs from a macro are written out. Control positions are all 0, 0, to be set
 * later by the dialogs. The macros live only until the last list, and a separate one then builds
 * the page rows with the list lengths counted by the compiler.
 */
#pragma once
// The templates of new-officer registration: the list (259), the edit
// dialog (260), the relation tree (261), the portrait chooser (262) and the
// registered-officer editor (608). Each page covers the start-up view's
// 1024 x 768 layout; the dialogs place their controls by their own tables.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"
#include "resources/ListStyles.h"

namespace resources {

// Leaves out the single selection bit, so a list with this style lets the user mark several rows.
constexpr DWORD kRegistList = kReportListStyle;
// The added bit has the value of LVS_SINGLESEL and has this meaning only for a list view.
constexpr DWORD kRegistSingleList = kRegistList | 0x0004 /* single selection */;
// Also the base of the slider, edit and tree styles below, so a change here reaches far more than
// the buttons.
constexpr DWORD kRegistControl = WS_VISIBLE | WS_TABSTOP;
// Meant for VOCtrl rows only: on a Static the same bit would centre the text. It has no
// WS_TABSTOP, so Tab passes over the picture.
constexpr DWORD kRegistPicture = WS_VISIBLE | 0x1;  // reports mouse actions
// Standard size 76 by 36. Buttons of 76 by 32, 44 by 40 or 100 by 24 are written out in the lists
// instead.
#define TAVO_REGIST_BUTTON(id) {id, "Button", 0, 0, 76, 36, kRegistControl, "", 0}
// The sliders of page 608 are 184 wide, not 176, and so do not use this macro.
#define TAVO_REGIST_SLIDER(id) {id, "CustomSlider", 0, 0, 176, 24, kRegistControl | 0x1 /* notifies */, "", 0}
// Without SS_NOTIFY a static sends no click messages; mouse clicks on it go through to the page.
#define TAVO_REGIST_STATIC(id) {id, "Static", 0, 0, 24, 16, WS_VISIBLE, "", 0}
// ES_AUTOHSCROLL lets the text run on past the 56 wide box, so the width of the box sets no limit
// on its length.
#define TAVO_REGIST_EDIT(id) {id, "Edit", 0, 0, 56, 24, kRegistControl | ES_AUTOHSCROLL, "", 0}

// The list 4126 allows several marked rows, unlike 4203 on the relation page. The panel 4129 is
// given plain WS_VISIBLE, without the bit that reports mouse actions.
inline constexpr DialogControlTemplate kNewBushouRegistControls[] = {
    {4126, "SysListView32", 0, 0, 752, 468, kRegistList, "", 0},
    {4129, "VOCtrl", 0, 0, 208, 24, WS_VISIBLE, "", 0},
    TAVO_REGIST_BUTTON(4120), TAVO_REGIST_BUTTON(4121), TAVO_REGIST_BUTTON(4122),
    TAVO_REGIST_BUTTON(4123), TAVO_REGIST_BUTTON(4124), TAVO_REGIST_BUTTON(4125)};

// The ids come in runs that code can step through: five sliders 4142 to 4146, seven statics 4147
// to 4153, eight buttons 4157 to 4164 and thirty-two statics 4230 to 4261. The numbering as a
// whole has gaps, as 4132, 4136 and 4139 are not used, and the buttons 4154 and 4155 stand last in
// the table. Keep a run unbroken when adding a control.
inline constexpr DialogControlTemplate kNewBushouEditControls[] = {
    {4130, "Static", 0, 0, 96, 120, WS_VISIBLE, "", 0},
    TAVO_REGIST_EDIT(4133), TAVO_REGIST_EDIT(4134), TAVO_REGIST_EDIT(4135),
    TAVO_REGIST_BUTTON(4131), TAVO_REGIST_BUTTON(4137), TAVO_REGIST_BUTTON(4138),
    TAVO_REGIST_BUTTON(4140), TAVO_REGIST_BUTTON(4156), TAVO_REGIST_STATIC(4141),
    TAVO_REGIST_SLIDER(4142), TAVO_REGIST_SLIDER(4143), TAVO_REGIST_SLIDER(4144), TAVO_REGIST_SLIDER(4145),
    TAVO_REGIST_SLIDER(4146),
    TAVO_REGIST_STATIC(4147), TAVO_REGIST_STATIC(4148), TAVO_REGIST_STATIC(4149), TAVO_REGIST_STATIC(4150),
    TAVO_REGIST_STATIC(4151), TAVO_REGIST_STATIC(4152), TAVO_REGIST_STATIC(4153),
    TAVO_REGIST_BUTTON(4157), TAVO_REGIST_BUTTON(4158), TAVO_REGIST_BUTTON(4159), TAVO_REGIST_BUTTON(4160),
    TAVO_REGIST_BUTTON(4161), TAVO_REGIST_BUTTON(4162), TAVO_REGIST_BUTTON(4163), TAVO_REGIST_BUTTON(4164),
    TAVO_REGIST_STATIC(4230), TAVO_REGIST_STATIC(4231), TAVO_REGIST_STATIC(4232), TAVO_REGIST_STATIC(4233),
    TAVO_REGIST_STATIC(4234), TAVO_REGIST_STATIC(4235), TAVO_REGIST_STATIC(4236), TAVO_REGIST_STATIC(4237),
    TAVO_REGIST_STATIC(4238), TAVO_REGIST_STATIC(4239), TAVO_REGIST_STATIC(4240), TAVO_REGIST_STATIC(4241),
    TAVO_REGIST_STATIC(4242), TAVO_REGIST_STATIC(4243), TAVO_REGIST_STATIC(4244), TAVO_REGIST_STATIC(4245),
    TAVO_REGIST_STATIC(4246), TAVO_REGIST_STATIC(4247), TAVO_REGIST_STATIC(4248), TAVO_REGIST_STATIC(4249),
    TAVO_REGIST_STATIC(4250), TAVO_REGIST_STATIC(4251), TAVO_REGIST_STATIC(4252), TAVO_REGIST_STATIC(4253),
    TAVO_REGIST_STATIC(4254), TAVO_REGIST_STATIC(4255), TAVO_REGIST_STATIC(4256), TAVO_REGIST_STATIC(4257),
    TAVO_REGIST_STATIC(4258), TAVO_REGIST_STATIC(4259), TAVO_REGIST_STATIC(4260), TAVO_REGIST_STATIC(4261),
    TAVO_REGIST_BUTTON(4154), TAVO_REGIST_BUTTON(4155)};

// Of the two VOCtrl rows only the large one, 4190, reports mouse actions; 4197 is for display.
inline constexpr DialogControlTemplate kNewBushouKaoControls[] = {
    {4190, "VOCtrl", 0, 0, 788, 448, kRegistPicture, "", 0},
    {4197, "VOCtrl", 0, 0, 96, 24, WS_VISIBLE, "", 0},
    {4198, "Static", 0, 0, 164, 24, WS_VISIBLE, "", 0},
    {4191, "Button", 0, 0, 76, 32, kRegistControl, "", 0},
    {4192, "Button", 0, 0, 76, 32, kRegistControl, "", 0},
    TAVO_REGIST_BUTTON(4193), TAVO_REGIST_BUTTON(4194)};

// TVS_LINESATROOT goes with the lines and buttons styles, so that root items get them too.
// TVS_SHOWSELALWAYS keeps the chosen tree item marked when the focus moves to the list beside it.
// The list takes one selected row at a time.
inline constexpr DialogControlTemplate kNewBushouRelationControls[] = {
    {4201, "SysTreeView32", 0, 0, 232, 360,
     kRegistControl | WS_VSCROLL | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, "", 0},
    {4203, "SysListView32", 0, 0, 464, 360, kRegistSingleList, "", 0},
    {4200, "Static", 0, 0, 72, 24, WS_VISIBLE, "", 0},
    {4202, "Static", 0, 0, 72, 24, WS_VISIBLE, "", 0},
    {4204, "Button", 0, 0, 44, 40, kRegistControl, "", 0},
    {4205, "Button", 0, 0, 44, 40, kRegistControl, "", 0},
    TAVO_REGIST_BUTTON(4206), TAVO_REGIST_BUTTON(4207)};

// The long run 7188 to 7233 makes forty-six buttons. The ten sliders are not one run: after 7182
// to 7185 come 7234 to 7236, then 7244, then 7237 and 7238, so they cannot be reached by counting
// up from the first. Id 7179 is not used.
inline constexpr DialogControlTemplate kRegisteredBushouEditControls[] = {
    {7174, "Static", 0, 0, 64, 80, WS_VISIBLE, "", 0}, TAVO_REGIST_EDIT(7176), TAVO_REGIST_EDIT(7177),
    TAVO_REGIST_EDIT(7178), {7245, "Static", 0, 0, 76, 16, WS_VISIBLE, "", 0}, TAVO_REGIST_BUTTON(7175),
    TAVO_REGIST_BUTTON(7180), TAVO_REGIST_BUTTON(7181), TAVO_REGIST_BUTTON(7239), TAVO_REGIST_BUTTON(7240),
    {7182, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7183, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7184, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7185, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7234, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7235, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7236, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7244, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7237, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0},
    {7238, "CustomSlider", 0, 0, 184, 24, kRegistControl | 0x1 /* notifies */, "", 0}, TAVO_REGIST_BUTTON(7188),
    TAVO_REGIST_BUTTON(7189), TAVO_REGIST_BUTTON(7190), TAVO_REGIST_BUTTON(7191), TAVO_REGIST_BUTTON(7192),
    TAVO_REGIST_BUTTON(7193), TAVO_REGIST_BUTTON(7194), TAVO_REGIST_BUTTON(7195), TAVO_REGIST_BUTTON(7196),
    TAVO_REGIST_BUTTON(7197), TAVO_REGIST_BUTTON(7198), TAVO_REGIST_BUTTON(7199), TAVO_REGIST_BUTTON(7200),
    TAVO_REGIST_BUTTON(7201), TAVO_REGIST_BUTTON(7202), TAVO_REGIST_BUTTON(7203), TAVO_REGIST_BUTTON(7204),
    TAVO_REGIST_BUTTON(7205), TAVO_REGIST_BUTTON(7206), TAVO_REGIST_BUTTON(7207), TAVO_REGIST_BUTTON(7208),
    TAVO_REGIST_BUTTON(7209), TAVO_REGIST_BUTTON(7210), TAVO_REGIST_BUTTON(7211), TAVO_REGIST_BUTTON(7212),
    TAVO_REGIST_BUTTON(7213), TAVO_REGIST_BUTTON(7214), TAVO_REGIST_BUTTON(7215), TAVO_REGIST_BUTTON(7216),
    TAVO_REGIST_BUTTON(7217), TAVO_REGIST_BUTTON(7218), TAVO_REGIST_BUTTON(7219), TAVO_REGIST_BUTTON(7220),
    TAVO_REGIST_BUTTON(7221), TAVO_REGIST_BUTTON(7222), TAVO_REGIST_BUTTON(7223), TAVO_REGIST_BUTTON(7224),
    TAVO_REGIST_BUTTON(7225), TAVO_REGIST_BUTTON(7226), TAVO_REGIST_BUTTON(7227), TAVO_REGIST_BUTTON(7228),
    TAVO_REGIST_BUTTON(7229), TAVO_REGIST_BUTTON(7230), TAVO_REGIST_BUTTON(7231), TAVO_REGIST_BUTTON(7232),
    TAVO_REGIST_BUTTON(7233), {7241, "Button", 0, 0, 100, 24, kRegistControl, "", 0},
    {7242, "Button", 0, 0, 100, 24, kRegistControl, "", 0}, {7243, "Button", 0, 0, 100, 24, kRegistControl, "", 0},
    TAVO_REGIST_BUTTON(7186), TAVO_REGIST_BUTTON(7187)};

#undef TAVO_REGIST_BUTTON
#undef TAVO_REGIST_SLIDER
#undef TAVO_REGIST_STATIC
#undef TAVO_REGIST_EDIT

// Needs the array itself and not a pointer to it, because the length is the size of the whole
// divided by the size of one row. WS_CHILD means that a parent window must exist before the page
// is made.
#define TAVO_REGIST_PAGE(id, controls) \
  { id, 0, 0, 1024, 768, WS_CHILD, "細明體", 16, "", controls, static_cast<int>(sizeof controls / sizeof controls[0]) }
// Page 261 takes the relation list and 262 the portrait list, although the lists are defined the
// other way round. The compiler cannot notice a swap, since all the lists have the same element
// type.
inline constexpr DialogTemplate kRegistDialogTemplates[] = {
    TAVO_REGIST_PAGE(259, kNewBushouRegistControls),
    TAVO_REGIST_PAGE(260, kNewBushouEditControls),
    TAVO_REGIST_PAGE(261, kNewBushouRelationControls),
    TAVO_REGIST_PAGE(262, kNewBushouKaoControls),
    TAVO_REGIST_PAGE(608, kRegisteredBushouEditControls),
};
#undef TAVO_REGIST_PAGE
// Five pages. Loops over the table should use this count, because the ids jump from 262 to 608.
inline constexpr int kRegistDialogTemplateCount =
    static_cast<int>(sizeof kRegistDialogTemplates / sizeof kRegistDialogTemplates[0]);

}  // namespace resources
