#pragma once
// The environment report "tavouser.txt" (a text a player can send to support
// with the warranty card) and the display check that settles the screen size
// and the full-screen colour depth.
#include "platform/mfc/String.h"
#include "platform/win/Display.h"

constexpr const char* kUserReportFileName = "tavouser.txt";

// Writes the report into the user folder; false when it cannot be written.
bool WriteUserReport();
// Appends one block to the report written at this start; false without one.
bool AppendUserReport(const char* text);
// The system can run the game; for windowed play also the screen's colours
// and size (each failure shows its message).
bool CheckDisplay();
// Chooses the screen size (and the depth for full screen), appends the
// outcome to the report; false after showing the last mode-test error.
bool SetUpDisplayMode();
// The first depth of 16, 24, 32 at which the size (0 = 1024×768, 1 =
// 800×600) can be shown: how 0 walks the listed modes, 1 tests directly.
int FindDisplayMode(CString& error, int size, int how);
bool TestDisplayMode(DEVMODE& mode, CString& error);
// The report's path (empty before WriteUserReport succeeded).
const CString& GetUserReportPath();
