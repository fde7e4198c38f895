/*
 * Describes the start-up windows as constant data in two separate groups. The first is a table of
 * full-size child pages, the second a table of smaller centred popups for the editors and the new
 * force. Each template points to a control list defined above it and takes its length from sizeof,
 * so a list has to be complete before its template. Controls start at 0, 0 with only their size
 * set, and get their places later. The two tables have separate counts, so code that wants all the
 * templates has to go through both.
 */
#pragma once
// The templates of the start-up pages: the title menu, the editor menu, the
// new-game pages and the albums. Every page is a child of the start-up
// view, sized by its size picture; the pages place their controls by their
// layout tables.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"
#include "resources/ListStyles.h"

namespace resources {

// Used by the pages and the popups alike, so a change alters the text of both. The name is a
// narrow string whose bytes depend on the character set used for compiling; with another set, the
// system may not find the font under it.
inline constexpr const char* kStartupDialogFace = "細明體";
// A child window cannot be made without a parent. WS_VISIBLE is not set, so the style by itself
// does not bring a page to the screen, and several pages can exist while one is shown.
constexpr DWORD kStartupPageStyle = WS_CHILD;
// No button type is added, which leaves a plain push button. Buttons that act as choices, such as
// those of the settings page, therefore get no on or off state from this style.
constexpr DWORD kStartupButton = WS_VISIBLE | WS_TABSTOP;
// Leaves out the 0x1 bit with which other tables make a VOCtrl report mouse actions, so these
// panels only display. A panel that has to react to the mouse needs that bit in its own row.
constexpr DWORD kStartupPicture = WS_VISIBLE;  // a plain visual-object control

// Three pictures and nine buttons. Only 4005 and 4006 have a caption in the template, in
// full-width letters, and they are wide bars of 320 by 32 where the others are 100 by 104. Id 4003
// is not used, and 4007 and 4008 stand before 4004, so the buttons should be addressed by id and
// not by their place in the table.
inline constexpr DialogControlTemplate kTitleMenuControls[] = {
    {7412, "VOCtrl", 0, 0, 800, 240, kStartupPicture, "", 0},
    {7414, "VOCtrl", 0, 0, 342, 162, kStartupPicture, "", 0},
    {7416, "VOCtrl", 0, 0, 336, 162, kStartupPicture, "", 0},
    {4000, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4001, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4002, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4007, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4008, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4004, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {4005, "Button", 0, 0, 320, 32, kStartupButton, "ＱｕｉｃｋＳｔａｒｔ", 0},
    {4006, "Button", 0, 0, 320, 32, kStartupButton, "ＭｕｌｔｉＳｔａｒｔ", 0},
    {7389, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
};
// The three pictures have the same sizes as those of the title menu, but ids of their own, each
// one higher: 7413 for 7412, 7415 for 7414 and 7417 for 7416. The buttons come in two sizes: 7410,
// 7391 and 7394 are 100 by 104, the other four 108 by 108. A layout that assumes one size would
// put them out of line.
inline constexpr DialogControlTemplate kEditMenuControls[] = {
    {7413, "VOCtrl", 0, 0, 800, 240, kStartupPicture, "", 0},
    {7415, "VOCtrl", 0, 0, 342, 162, kStartupPicture, "", 0},
    {7417, "VOCtrl", 0, 0, 336, 162, kStartupPicture, "", 0},
    {7410, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {7390, "Button", 0, 0, 108, 108, kStartupButton, "", 0},
    {7391, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {7392, "Button", 0, 0, 108, 108, kStartupButton, "", 0},
    {7393, "Button", 0, 0, 108, 108, kStartupButton, "", 0},
    {7394, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
    {7411, "Button", 0, 0, 108, 108, kStartupButton, "", 0},
};

// The scenario page: seven rows, OK and back, the description and the two
// page buttons.
inline constexpr DialogControlTemplate kScenarioPageControls[] = {
    {4010, "Button", 0, 0, 328, 44, kStartupButton, "", 0}, {4011, "Button", 0, 0, 328, 44, kStartupButton, "", 0},
    {4012, "Button", 0, 0, 328, 44, kStartupButton, "", 0}, {4013, "Button", 0, 0, 328, 44, kStartupButton, "", 0},
    {4014, "Button", 0, 0, 328, 44, kStartupButton, "", 0}, {4015, "Button", 0, 0, 328, 44, kStartupButton, "", 0},
    {4016, "Button", 0, 0, 328, 44, kStartupButton, "", 0}, {4018, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
    {4017, "Button", 0, 0, 76, 36, kStartupButton, "", 0},  {4020, "Static", 0, 0, 242, 128, WS_VISIBLE, "", 0},
    {4021, "Button", 0, 0, 40, 32, kStartupButton, "", 0},  {4022, "Button", 0, 0, 40, 32, kStartupButton, "", 0},
};

// The settings page: the scenario and officer lines, the choice buttons,
// OK and back.
inline constexpr DialogControlTemplate kSettingsPageControls[] = {
    {4080, "Static", 0, 0, 496, 16, WS_VISIBLE, "", 0}, {4081, "Static", 0, 0, 496, 16, WS_VISIBLE, "", 0},
    {4097, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4098, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4099, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4100, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4101, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4102, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4103, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4104, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4084, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4085, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4086, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4087, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4088, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4089, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4090, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4091, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4092, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4093, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4094, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4107, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4108, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4105, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4106, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {7375, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {7376, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {7377, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {7378, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {7379, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {7380, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {7371, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {7372, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {7373, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {7374, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4095, "Button", 0, 0, 76, 38, kStartupButton, "", 0}, {4096, "Button", 0, 0, 76, 38, kStartupButton, "", 0},
};

// The ruler page: the officer list, the four mode buttons, the new-force
// buttons, OK and back, the two middle maps over one area and the three
// picture panels.
constexpr DWORD kStartupMap = WS_VISIBLE | SS_NOTIFY;  // a middle map takes the clicks
// The maps 4071 and 4070 have the same size and are both visible from the start, so which of them
// is seen is settled after creation and not by this table. They are Static controls, unlike the
// maps of dialogs 394 and 395, which name window classes of their own. For that reason they need
// SS_NOTIFY: a Static without it lets clicks fall through to the page. The list 4030 may have
// several rows marked, as its style does not ask for single selection.
inline constexpr DialogControlTemplate kRulerPageControls[] = {
    {4071, "Static", 0, 0, 400, 360, kStartupMap, "", 0}, {4070, "Static", 0, 0, 400, 360, kStartupMap, "", 0},
    {4030, "SysListView32", 0, 0, 374, 358, kReportListStyle, "", 0},
    {4035, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4033, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4034, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4036, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4072, "Button", 0, 0, 60, 40, kStartupButton, "", 0}, {4073, "Button", 0, 0, 60, 40, kStartupButton, "", 0},
    {4074, "Button", 0, 0, 60, 40, kStartupButton, "", 0}, {4076, "Static", 0, 0, 232, 24, WS_VISIBLE, "", 0},
    {4031, "Button", 0, 0, 76, 36, kStartupButton, "", 0}, {4032, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
    {4075, "VOCtrl", 0, 0, 416, 120, kStartupPicture, "", 0}, {4077, "VOCtrl", 0, 0, 388, 120, kStartupPicture, "", 0},
    {4078, "VOCtrl", 0, 0, 408, 56, kStartupPicture, "", 0},
};

// The city page: the middle map, the ten figures of the chosen city, OK
// and back.
inline constexpr DialogControlTemplate kCityPageControls[] = {
    {4952, "Static", 0, 0, 400, 360, kStartupMap, "", 0},  {4942, "Static", 0, 0, 32, 16, WS_VISIBLE, "", 0},
    {4943, "Static", 0, 0, 56, 16, WS_VISIBLE, "", 0},     {4944, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},
    {4945, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},     {4946, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4947, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4948, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4949, "Static", 0, 0, 56, 16, WS_VISIBLE, "", 0},     {4950, "Static", 0, 0, 56, 16, WS_VISIBLE, "", 0},
    {4951, "Static", 0, 0, 56, 16, WS_VISIBLE, "", 0},     {4940, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
    {4941, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};

// The treasure album: eight panels, the page and the share, paging and close.
inline constexpr DialogControlTemplate kItemCollectionControls[] = {
    {4708, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0}, {4709, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0},
    {4710, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0}, {4711, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0},
    {4712, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0}, {4713, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0},
    {4714, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0}, {4715, "VOCtrl", 0, 0, 304, 136, kStartupPicture, "", 0},
    {4718, "VOCtrl", 0, 0, 96, 24, kStartupPicture, "", 0},   {4719, "VOCtrl", 0, 0, 112, 24, kStartupPicture, "", 0},
    {4716, "Button", 0, 0, 76, 32, kStartupButton, "", 0},    {4717, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {2, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};
// The landmark album: two panels, the page and the share, paging and close.
inline constexpr DialogControlTemplate kMeishouCollectionControls[] = {
    {4722, "VOCtrl", 0, 0, 356, 412, kStartupPicture, "", 0}, {4723, "VOCtrl", 0, 0, 356, 412, kStartupPicture, "", 0},
    {4726, "VOCtrl", 0, 0, 96, 24, kStartupPicture, "", 0},   {4727, "VOCtrl", 0, 0, 112, 24, kStartupPicture, "", 0},
    {4725, "Button", 0, 0, 76, 32, kStartupButton, "", 0},    {4724, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {2, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};

// The size 1024 by 768 is fixed here for every page, so a page with another size needs a row
// written by hand. The second argument must be an array name: kTitleMenuControls gives 12, the
// size of the whole array divided by that of one row, while a pointer would give a wrong number
// without a compile error.
#define TAVO_STARTUP_PAGE(idd, controls)                                                      \
  {idd, 0, 0, 1024, 768, kStartupPageStyle, kStartupDialogFace, 16, "", controls,                \
   static_cast<int>(sizeof controls / sizeof controls[0])}
// Each row pairs a page id with its control list, and a wrong pairing would still compile. The
// rows follow neither the ids, as 619 comes second, nor the order of the lists above, as the ruler
// page 252 precedes the settings page 253. Pages 277 and 286 both have a button with id 2; this
// does not clash, because a control id has to be unique only within its own window.
inline constexpr DialogTemplate kStartupDialogTemplates[] = {
    TAVO_STARTUP_PAGE(250, kTitleMenuControls),   TAVO_STARTUP_PAGE(619, kEditMenuControls),
    TAVO_STARTUP_PAGE(251, kScenarioPageControls), TAVO_STARTUP_PAGE(252, kRulerPageControls),
    TAVO_STARTUP_PAGE(253, kSettingsPageControls), TAVO_STARTUP_PAGE(256, kCityPageControls),
    TAVO_STARTUP_PAGE(277, kItemCollectionControls), TAVO_STARTUP_PAGE(286, kMeishouCollectionControls),
};
#undef TAVO_STARTUP_PAGE
// Eight pages. The popups further down are not included; they have their own count.
inline constexpr int kStartupDialogTemplateCount =
    static_cast<int>(sizeof kStartupDialogTemplates / sizeof kStartupDialogTemplates[0]);

// The editors' modal dialogs opened from the start-up.
inline constexpr DialogControlTemplate kRetsudenEditControls[] = {
    {7323, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},
    {7322, "Edit", 0, 0, 304, 71, WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, "", 0},
    {IDOK, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
    {IDCANCEL, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};
inline constexpr DialogControlTemplate kBushouAgeControls[] = {
    {7324, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},       {7325, "CustomSlider", 0, 0, 192, 24, WS_VISIBLE | 0x1 /* notifies */, "", 0},
    {7326, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7327, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7328, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7329, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7330, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7331, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7332, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7333, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7334, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7335, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7336, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7337, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7338, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},      {7339, "Static", 0, 0, 152, 16, WS_VISIBLE, "", 0},
    {7340, "ScrollBar", 0, 0, 16, 112, WS_VISIBLE | SBS_VERT, "", 0},
    {IDOK, "Button", 0, 0, 76, 36, kStartupButton, "", 0},   {IDCANCEL, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};
// The ids run from 4460 to 4476 without a gap: three buttons, eleven statics, 4463 to 4473, and
// three taller buttons. None of the buttons uses IDOK or IDCANCEL, unlike the other two popups, so
// a click on one sends its own id and does not reach the standard OK and cancel handling. The
// dialog has to react to 4474, 4475 and 4476 itself.
inline constexpr DialogControlTemplate kNewForceControls[] = {
    {4460, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4461, "Button", 0, 0, 76, 32, kStartupButton, "", 0},
    {4462, "Button", 0, 0, 76, 32, kStartupButton, "", 0}, {4463, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4464, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4465, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4466, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4467, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4468, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4469, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4470, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4471, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4472, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},     {4473, "Static", 0, 0, 72, 16, WS_VISIBLE, "", 0},
    {4474, "Button", 0, 0, 76, 36, kStartupButton, "", 0}, {4475, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
    {4476, "Button", 0, 0, 76, 36, kStartupButton, "", 0},
};
// Popups are not clipped to the start-up view as its child pages are, and DS_CENTER replaces the
// position 0, 0. The rows are written out because each has its own size, which the page macro does
// not allow. Their lists hold 17, 19 and 4 controls. A dialog added here must bring its own list,
// defined above this table.
inline constexpr DialogTemplate kStartupModalTemplates[] = {
    {255, 0, 0, 356, 280, WS_POPUP | DS_CENTER, kStartupDialogFace, 16, "", kNewForceControls,
     static_cast<int>(sizeof kNewForceControls / sizeof kNewForceControls[0])},
    {615, 0, 0, 416, 336, WS_POPUP | DS_CENTER, kStartupDialogFace, 16, "", kBushouAgeControls,
     static_cast<int>(sizeof kBushouAgeControls / sizeof kBushouAgeControls[0])},
    {614, 0, 0, 336, 160, WS_POPUP | DS_CENTER, kStartupDialogFace, 16, "", kRetsudenEditControls,
     static_cast<int>(sizeof kRetsudenEditControls / sizeof kRetsudenEditControls[0])},
};
// Three popups, counted apart from the eight pages; a row added to one table does not change the
// other count.
inline constexpr int kStartupModalTemplateCount =
    static_cast<int>(sizeof kStartupModalTemplates / sizeof kStartupModalTemplates[0]);

}  // namespace resources
