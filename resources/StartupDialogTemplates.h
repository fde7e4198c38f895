#pragma once
// The templates of the start-up pages: the title menu, the editor menu and
// the plain pages that stand in for the set-up pages still to come. Every
// page is a child of the start-up view, sized by its size picture; the
// menus place their controls by their layout tables.
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr const char* kStartupDialogFace = "\xB2\xD3\xA9\xFA\xC5\xE9";  // 細明體
constexpr DWORD kStartupPageStyle = WS_CHILD;
constexpr DWORD kStartupButton = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kStartupPicture = WS_VISIBLE;  // a plain visual-object control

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
    {4005, "Button", 0, 0, 320, 32, kStartupButton, "\xA2\xDF\xA2\xFD\xA2\xF1\xA2\xEB\xA2\xF3\xA2\xE1\xA2\xFC\xA2\xE9\xA2\xFA\xA2\xFC", 0},  // ＱｕｉｃｋＳｔａｒｔ
    {4006, "Button", 0, 0, 320, 32, kStartupButton, "\xA2\xDB\xA2\xFD\xA2\xF4\xA2\xFC\xA2\xF1\xA2\xE1\xA2\xFC\xA2\xE9\xA2\xFA\xA2\xFC", 0},  // ＭｕｌｔｉＳｔａｒｔ
    {7389, "Button", 0, 0, 100, 104, kStartupButton, "", 0},
};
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
// A stand-in page: its size picture and one line telling what it chose.
inline constexpr DialogControlTemplate kStandInPageControls[] = {
    {7420, "Static", 0, 0, 400, 24, WS_VISIBLE, "", 0},
};

#define TAVO_STARTUP_PAGE(idd, controls)                                                      \
  {idd, 0, 0, 1024, 768, kStartupPageStyle, kStartupDialogFace, 16, "", controls,                \
   static_cast<int>(sizeof controls / sizeof controls[0])}
inline constexpr DialogTemplate kStartupDialogTemplates[] = {
    TAVO_STARTUP_PAGE(250, kTitleMenuControls),   TAVO_STARTUP_PAGE(619, kEditMenuControls),
    TAVO_STARTUP_PAGE(251, kStandInPageControls), TAVO_STARTUP_PAGE(252, kStandInPageControls),
    TAVO_STARTUP_PAGE(253, kStandInPageControls), TAVO_STARTUP_PAGE(256, kStandInPageControls),
    TAVO_STARTUP_PAGE(277, kStandInPageControls), TAVO_STARTUP_PAGE(286, kStandInPageControls),
};
#undef TAVO_STARTUP_PAGE
inline constexpr int kStartupDialogTemplateCount =
    static_cast<int>(sizeof kStartupDialogTemplates / sizeof kStartupDialogTemplates[0]);

}  // namespace resources
