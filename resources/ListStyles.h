#pragma once
// The one style of the game's report lists in the templates: owner-drawn
// rows in a report view that scrolls both ways, so a list whose columns are
// wider than its box scrolls sideways, as the list windows do.
#include "platform/controls/Controls.h"
#include "platform/win/Window.h"

namespace resources {

constexpr DWORD kReportListStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_OWNERDRAWFIXED;

}  // namespace resources
