#pragma once
// The environment report "tavouser.txt" (a text a player can send to support
// with the warranty card) and the display check that settles the screen size
// and the full-screen colour depth.
#include "platform/mfc/String.h"
#include "platform/win/Display.h"

constexpr const char* kUserReportFileName = "tavouser.txt";

// Puts the report of this start together for the user folder; it reaches
// the disk, whole and once, with FlushUserReport. False without a user folder.
bool WriteUserReport();
// Appends one block to the report of this start (to the file once it has
// been written); false without one.
bool AppendUserReport(const char* text);
// Writes the report put together since WriteUserReport; false when it cannot
// be written (true when nothing waits and the report is on disk).
bool FlushUserReport();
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
// The report's path (empty before WriteUserReport succeeded or after its
// write failed).
const CString& GetUserReportPath();
