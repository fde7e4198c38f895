#pragma once
// The application shell's own resources: the launcher dialog and the
// application name of the string table.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

constexpr const char* kAppName = "天樞記擴充強化版";

constexpr UINT IDD_LAUNCHER = 235;
constexpr int IDC_LAUNCH_FULLSCREEN = 1344;
constexpr int IDC_LAUNCH_WINDOW = 1345;
constexpr int IDC_LAUNCH_QUIT = 1346;
// Pictures of the three buttons (the dialog framework's image buttons).
constexpr int kLauncherFrameImage = 8528;
constexpr int kLauncherButtonImages[] = {8529, 8530, 8531};

inline constexpr DialogControlTemplate kLauncherControls[] = {
    {IDC_LAUNCH_FULLSCREEN, "Button", 30, 24, 240, 36, WS_VISIBLE | WS_TABSTOP, "全螢幕遊戲", 0},
    {IDC_LAUNCH_WINDOW, "Button", 30, 72, 240, 36, WS_VISIBLE | WS_TABSTOP, "以視窗遊戲", 0},
    {IDC_LAUNCH_QUIT, "Button", 30, 120, 240, 36, WS_VISIBLE | WS_TABSTOP, "結束", 0},
};

inline constexpr DialogTemplate kAppDialogs[] = {
    {IDD_LAUNCHER, 0, 0, 300, 180, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER, "細明體", 16, kAppName,
     kLauncherControls, 3},
};

}  // namespace resources
