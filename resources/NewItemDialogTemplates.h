/*
 * Holds the control lists of four child pages as constant data, then the table that joins each
 * page id to its list. Helper macros fill in class, size and style, so that most rows give only an
 * id; they are undefined once the last list is done, and a second macro builds the page rows.
 * Every control starts at 0, 0, so nothing stands in its place until a page has laid it out.
 */
#pragma once
// The templates of the new-treasure editor's pages (the list 605, the edit
// dialog 604, the picture chooser 606) and of the event replay list (611).
// The pages place their controls by their own layout tables; they cover the
// start-up view's 1024 x 768 layout.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"
#include "resources/ListStyles.h"

namespace resources {

// Each helper expands to one braced row of a control table, so it can be used only inside such a
// list.
#define TAVO_NI_BUTTON(id) \
  { id, "Button", 0, 0, 76, 36, WS_VISIBLE | WS_TABSTOP, "", 0 }
// Differs from the button above in size alone. No check box style is set, so the style by itself
// keeps no on or off state.
#define TAVO_NI_TOGGLE(id) \
  { id, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "", 0 }
// One text line high; statics of other sizes are written out in full.
#define TAVO_NI_STATIC(id) \
  { id, "Static", 0, 0, 96, 16, WS_VISIBLE, "", 0 }
// The low bits of a style belong to the window class: 0x1 means one thing to this slider, another
// to a VOCtrl, and centred text to a Static.
#define TAVO_NI_SLIDER(id) \
  { id, "CustomSlider", 0, 0, 184, 24, WS_VISIBLE | WS_TABSTOP | 0x1 /* notifies */, "", 0 }
// Carries the mouse bit, so a panel that should stay passive needs a row of its own.
#define TAVO_NI_PANEL(id) \
  { id, "VOCtrl", 0, 0, 96, 24, WS_VISIBLE | 0x1 /* reports mouse actions */, "", 0 }

// The list style already holds WS_VISIBLE and WS_TABSTOP. Being owner-drawn, the list leaves the
// painting of its rows to its parent.
inline constexpr DialogControlTemplate kNewItemListControls[] = {
    {7079, "SysListView32", 0, 0, 752, 500, kReportListStyle, "", 0},
    TAVO_NI_BUTTON(7073), TAVO_NI_BUTTON(7074), TAVO_NI_BUTTON(7075), TAVO_NI_BUTTON(7076), TAVO_NI_BUTTON(7077),
    TAVO_NI_PANEL(7078)};

// The toggles form two runs of ids, 7395 to 7404 (ten) and 7036 to 7067 (thirty-two), with the
// higher run first. ES_WANTRETURN lets Enter start a new line in 7072 instead of pressing the
// default button.
inline constexpr DialogControlTemplate kNewItemEditControls[] = {
    {7025, "Edit", 0, 0, 120, 20, WS_VISIBLE | WS_TABSTOP, "", 0},
    {7072, "Edit", 0, 0, 176, 76, WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, "", 0},
    TAVO_NI_BUTTON(7026), TAVO_NI_BUTTON(7032), TAVO_NI_BUTTON(7033), TAVO_NI_BUTTON(7034), TAVO_NI_BUTTON(7035),
    {7027, "Static", 0, 0, 120, 120, WS_VISIBLE, "", 0}, {7070, "Static", 0, 0, 64, 24, WS_VISIBLE, "", 0},
    TAVO_NI_STATIC(7068), {7071, "Static", 0, 0, 176, 64, WS_VISIBLE, "", 0},
    TAVO_NI_SLIDER(7028), TAVO_NI_SLIDER(7029),
    TAVO_NI_TOGGLE(7395), TAVO_NI_TOGGLE(7396), TAVO_NI_TOGGLE(7397), TAVO_NI_TOGGLE(7398), TAVO_NI_TOGGLE(7399),
    TAVO_NI_TOGGLE(7400), TAVO_NI_TOGGLE(7401), TAVO_NI_TOGGLE(7402), TAVO_NI_TOGGLE(7403), TAVO_NI_TOGGLE(7404),
    TAVO_NI_TOGGLE(7036), TAVO_NI_TOGGLE(7037), TAVO_NI_TOGGLE(7038), TAVO_NI_TOGGLE(7039), TAVO_NI_TOGGLE(7040),
    TAVO_NI_TOGGLE(7041), TAVO_NI_TOGGLE(7042), TAVO_NI_TOGGLE(7043), TAVO_NI_TOGGLE(7044), TAVO_NI_TOGGLE(7045),
    TAVO_NI_TOGGLE(7046), TAVO_NI_TOGGLE(7047), TAVO_NI_TOGGLE(7048), TAVO_NI_TOGGLE(7049), TAVO_NI_TOGGLE(7050),
    TAVO_NI_TOGGLE(7051), TAVO_NI_TOGGLE(7052), TAVO_NI_TOGGLE(7053), TAVO_NI_TOGGLE(7054), TAVO_NI_TOGGLE(7055),
    TAVO_NI_TOGGLE(7056), TAVO_NI_TOGGLE(7057), TAVO_NI_TOGGLE(7058), TAVO_NI_TOGGLE(7059), TAVO_NI_TOGGLE(7060),
    TAVO_NI_TOGGLE(7061), TAVO_NI_TOGGLE(7062), TAVO_NI_TOGGLE(7063), TAVO_NI_TOGGLE(7064), TAVO_NI_TOGGLE(7065),
    TAVO_NI_TOGGLE(7066), TAVO_NI_TOGGLE(7067)};

// 7086 has the size of a panel but is a Static, so neither helper fits it.
inline constexpr DialogControlTemplate kNewItemPictureControls[] = {
    {7080, "VOCtrl", 0, 0, 680, 408, WS_VISIBLE | 0x1 /* reports mouse actions */, "", 0},
    TAVO_NI_PANEL(7085), {7086, "Static", 0, 0, 96, 24, WS_VISIBLE, "", 0},
    TAVO_NI_BUTTON(7081), TAVO_NI_BUTTON(7082), TAVO_NI_BUTTON(7083), TAVO_NI_BUTTON(7084)};

// LBS_NOTIFY reports selections and double clicks to the parent. Without LBS_SORT, added entries
// keep their order.
inline constexpr DialogControlTemplate kEventReplayControls[] = {
    {7321, "ListBox", 0, 0, 320, 404, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, "", 0},
    TAVO_NI_BUTTON(7319), TAVO_NI_BUTTON(7320)};

#undef TAVO_NI_BUTTON
#undef TAVO_NI_TOGGLE
#undef TAVO_NI_STATIC
#undef TAVO_NI_SLIDER
#undef TAVO_NI_PANEL

// The second argument must be the name of an array: with a pointer, sizeof would give a wrong
// length.
#define TAVO_NI_PAGE(idd, controls) \
  { idd, 0, 0, 1024, 768, WS_CHILD, "細明體", 16, "", controls, static_cast<int>(sizeof controls / sizeof controls[0]) }
// The rows are not in order of id, so a template has to be found by its id and not by an offset
// from 604.
inline constexpr DialogTemplate kNewItemDialogTemplates[] = {
    TAVO_NI_PAGE(605, kNewItemListControls), TAVO_NI_PAGE(604, kNewItemEditControls),
    TAVO_NI_PAGE(606, kNewItemPictureControls), TAVO_NI_PAGE(611, kEventReplayControls)};
#undef TAVO_NI_PAGE
// Four pages.
inline constexpr int kNewItemDialogTemplateCount =
    static_cast<int>(sizeof kNewItemDialogTemplates / sizeof kNewItemDialogTemplates[0]);

}  // namespace resources
