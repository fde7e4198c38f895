#pragma once
// A small dialog template used by the platform tests: a fixed-place dialog
// with OK, Cancel and one more button.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

constexpr UINT IDD_TEST_DIALOG = 100;
constexpr int IDC_TEST_RETRY = 1001;

inline constexpr DialogControlTemplate kTestDialogControls[] = {
    {IDOK, "Button", 20, 140, 80, 30, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "確定", 0},
    {IDCANCEL, "Button", 120, 140, 80, 30, WS_VISIBLE | WS_TABSTOP, "取消", 0},
    {IDC_TEST_RETRY, "Button", 220, 140, 60, 30, WS_VISIBLE | WS_TABSTOP, "Retry", 0},
    {1002, "Static", 20, 20, 260, 20, WS_VISIBLE, "Test", 0},
};

inline constexpr DialogTemplate kTestDialogs[] = {
    {IDD_TEST_DIALOG, 200, 150, 300, 200, WS_POPUP | DS_MODALFRAME, "細明體", 16, "Test", kTestDialogControls, 4},
};

}  // namespace resources
