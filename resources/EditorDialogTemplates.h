/*
 * Constant tables for six editor windows: four centred popups and two child pages. Short-lived
 * macros write the repeated control rows, the control tables collect them, and the template table
 * at the end ties each table and its length to a dialog id. Popup controls already stand at their
 * final-looking coordinates, while the page controls all start at 0,0 and depend on a later layout
 * step.
 */
#pragma once
// The templates of the officer editors: the in-game officer editor (600),
// its portrait chooser (609), skill (612) and equipment (613) toggles, and
// the start-up's historical-officer list (607) and edit dialog (610). The
// dialogs make their controls from their own tables; the sliders and the
// portrait control are template windows the dialogs take over. Each takes the
// size of its frame picture, which leaves room for its title bar.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"
#include "resources/ListStyles.h"

namespace resources {

// Expands to one braced row without a trailing comma. The size and style are fixed here, so a
// table gives only the id and position.
#define TAVO_EDITOR_SLIDER(id, x, y) \
  { id, "CustomSlider", x, y, 184, 24, WS_VISIBLE | WS_TABSTOP | 0x1 /* notifies */, "", 0 }
// Two columns of sliders at x = 196 and x = 456, one row every 32 pixels. The left column has ten
// rows from y = 68 to 356; the right has nine and starts one row lower, at 100. The ids do not
// follow the rows: 7164 stands between 7146 and 7147, and 7154 comes before 7152. An id therefore
// cannot be worked out from a row number.
inline constexpr DialogControlTemplate kBushouEditControls[] = {
    TAVO_EDITOR_SLIDER(7094, 196, 68),  TAVO_EDITOR_SLIDER(7095, 196, 100), TAVO_EDITOR_SLIDER(7096, 196, 132),
    TAVO_EDITOR_SLIDER(7097, 196, 164), TAVO_EDITOR_SLIDER(7144, 196, 196), TAVO_EDITOR_SLIDER(7145, 196, 228),
    TAVO_EDITOR_SLIDER(7146, 196, 260), TAVO_EDITOR_SLIDER(7164, 196, 292), TAVO_EDITOR_SLIDER(7147, 196, 324),
    TAVO_EDITOR_SLIDER(7148, 196, 356), TAVO_EDITOR_SLIDER(7149, 456, 100), TAVO_EDITOR_SLIDER(7150, 456, 132),
    TAVO_EDITOR_SLIDER(7154, 456, 164), TAVO_EDITOR_SLIDER(7152, 456, 196), TAVO_EDITOR_SLIDER(7153, 456, 228),
    TAVO_EDITOR_SLIDER(7156, 456, 260), TAVO_EDITOR_SLIDER(7155, 456, 292), TAVO_EDITOR_SLIDER(7157, 456, 324),
    TAVO_EDITOR_SLIDER(7158, 456, 356),
};
#undef TAVO_EDITOR_SLIDER
// One control holds the whole chooser area. In the 728 wide template it leaves 24 on both sides
// (24 + 680 = 704), and it ends at y = 44 + 416 = 460 of 540.
inline constexpr DialogControlTemplate kKaoSelectControls[] = {
    {7248, "VOCtrl", 24, 44, 680, 416, WS_VISIBLE | 0x1 /* reports mouse actions */, "", 0}};
// The historical-officer pages: placed by their own layout tables.
constexpr DWORD kEditorPageList = kReportListStyle;
// The three page macros take only an id, because position comes from the layout; they differ in
// class, size and the slider's notify bit.
#define TAVO_PAGE_BUTTON(id) \
  { id, "Button", 0, 0, 76, 36, WS_VISIBLE | WS_TABSTOP, "", 0 }
#define TAVO_PAGE_SLIDER(id) \
  { id, "CustomSlider", 0, 0, 184, 24, WS_VISIBLE | WS_TABSTOP | 0x1 /* notifies */, "", 0 }
// A plain push button with no check box style, so the button class itself does not hold an on or
// off state.
#define TAVO_PAGE_TOGGLE(id) \
  { id, "Button", 0, 0, 72, 32, WS_VISIBLE | WS_TABSTOP, "", 0 }
// The list and its four buttons overlap at 0,0 until they are laid out.
inline constexpr DialogControlTemplate kHistoricalListControls[] = {
    {7168, "SysListView32", 0, 0, 752, 500, kEditorPageList, "", 0},
    TAVO_PAGE_BUTTON(7167), TAVO_PAGE_BUTTON(7173), TAVO_PAGE_BUTTON(7169), TAVO_PAGE_BUTTON(7170)};
// The toggles take the unbroken id range 7260 to 7305, 46 in all. The sliders fall in two ranges,
// 7256 to 7259 and 7307 to 7312, so a loop over them must skip the toggles and the unused 7306
// between.
inline constexpr DialogControlTemplate kHistoricalEditControls[] = {
    {7252, "Static", 0, 0, 40, 16, WS_VISIBLE, "", 0}, {7253, "Static", 0, 0, 40, 16, WS_VISIBLE, "", 0},
    {7254, "Static", 0, 0, 40, 16, WS_VISIBLE, "", 0}, {7315, "Static", 0, 0, 96, 120, WS_VISIBLE, "", 0},
    TAVO_PAGE_SLIDER(7256), TAVO_PAGE_SLIDER(7257), TAVO_PAGE_SLIDER(7258), TAVO_PAGE_SLIDER(7259),
    TAVO_PAGE_SLIDER(7307), TAVO_PAGE_SLIDER(7308), TAVO_PAGE_SLIDER(7309), TAVO_PAGE_SLIDER(7310),
    TAVO_PAGE_SLIDER(7311), TAVO_PAGE_SLIDER(7312),
    TAVO_PAGE_TOGGLE(7260), TAVO_PAGE_TOGGLE(7261), TAVO_PAGE_TOGGLE(7262), TAVO_PAGE_TOGGLE(7263),
    TAVO_PAGE_TOGGLE(7264), TAVO_PAGE_TOGGLE(7265), TAVO_PAGE_TOGGLE(7266), TAVO_PAGE_TOGGLE(7267),
    TAVO_PAGE_TOGGLE(7268), TAVO_PAGE_TOGGLE(7269), TAVO_PAGE_TOGGLE(7270), TAVO_PAGE_TOGGLE(7271),
    TAVO_PAGE_TOGGLE(7272), TAVO_PAGE_TOGGLE(7273), TAVO_PAGE_TOGGLE(7274), TAVO_PAGE_TOGGLE(7275),
    TAVO_PAGE_TOGGLE(7276), TAVO_PAGE_TOGGLE(7277), TAVO_PAGE_TOGGLE(7278), TAVO_PAGE_TOGGLE(7279),
    TAVO_PAGE_TOGGLE(7280), TAVO_PAGE_TOGGLE(7281), TAVO_PAGE_TOGGLE(7282), TAVO_PAGE_TOGGLE(7283),
    TAVO_PAGE_TOGGLE(7284), TAVO_PAGE_TOGGLE(7285), TAVO_PAGE_TOGGLE(7286), TAVO_PAGE_TOGGLE(7287),
    TAVO_PAGE_TOGGLE(7288), TAVO_PAGE_TOGGLE(7289), TAVO_PAGE_TOGGLE(7290), TAVO_PAGE_TOGGLE(7291),
    TAVO_PAGE_TOGGLE(7292), TAVO_PAGE_TOGGLE(7293), TAVO_PAGE_TOGGLE(7294), TAVO_PAGE_TOGGLE(7295),
    TAVO_PAGE_TOGGLE(7296), TAVO_PAGE_TOGGLE(7297), TAVO_PAGE_TOGGLE(7298), TAVO_PAGE_TOGGLE(7299),
    TAVO_PAGE_TOGGLE(7300), TAVO_PAGE_TOGGLE(7301), TAVO_PAGE_TOGGLE(7302), TAVO_PAGE_TOGGLE(7303),
    TAVO_PAGE_TOGGLE(7304), TAVO_PAGE_TOGGLE(7305),
    {7316, "Button", 0, 0, 100, 24, WS_VISIBLE | WS_TABSTOP, "", 0},
    {7317, "Button", 0, 0, 100, 24, WS_VISIBLE | WS_TABSTOP, "", 0},
    {7318, "Button", 0, 0, 100, 24, WS_VISIBLE | WS_TABSTOP, "", 0},
    TAVO_PAGE_BUTTON(7313), TAVO_PAGE_BUTTON(7314)};
#undef TAVO_PAGE_BUTTON
#undef TAVO_PAGE_SLIDER
#undef TAVO_PAGE_TOGGLE

// The controls argument has to be an array, since its length is taken with sizeof. A dialog
// without controls cannot pass nullptr here, which is why 612 and 613 are written out below. The
// popup style is fixed as well, so the child pages 607 and 610 are also written out.
#define TAVO_EDITOR_TEMPLATE(id, cx, cy, controls)                      \
  {                                                                     \
    id, 0, 0, cx, cy, WS_POPUP | DS_CENTER, "細明體", 16, "", controls, \
        static_cast<int>(sizeof controls / sizeof controls[0])          \
  }
// The WS_CHILD rows need a parent window when they are created, and without DS_CENTER they keep
// their 0,0 origin inside it. The popups are centred instead, so their 0,0 is not where they
// appear.
inline constexpr DialogTemplate kEditorDialogTemplates[] = {
    TAVO_EDITOR_TEMPLATE(600, 688, 496, kBushouEditControls),
    TAVO_EDITOR_TEMPLATE(609, 728, 540, kKaoSelectControls),
    {612, 0, 0, 688, 320, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {613, 0, 0, 688, 224, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    // The pages cover the start-up view's 1024 x 768 layout.
    {607, 0, 0, 1024, 768, WS_CHILD, "細明體", 16, "", kHistoricalListControls,
     static_cast<int>(sizeof kHistoricalListControls / sizeof kHistoricalListControls[0])},
    {610, 0, 0, 1024, 768, WS_CHILD, "細明體", 16, "", kHistoricalEditControls,
     static_cast<int>(sizeof kHistoricalEditControls / sizeof kHistoricalEditControls[0])},
};
#undef TAVO_EDITOR_TEMPLATE
// Follows the table by itself, so a new row needs no change here; with the present six rows it is
// 6.
inline constexpr int kEditorDialogTemplateCount =
    static_cast<int>(sizeof kEditorDialogTemplates / sizeof kEditorDialogTemplates[0]);

}  // namespace resources
