#pragma once
// Where a control of a command dialog goes: its row of the dialog's layout
// table, in client pixels inside the frame.
#include "ui/GameDlg.h"

inline CRect CommandLayoutRect(CTavoDlg& dlg, int id) {
  CRect area;
  dlg.GetLayoutArea(&area);
  for (const ControlLayout* row = dlg.GetControlLayout(); row && row->id != -1; ++row)
    if (row->id == id)
      return CRect(area.left + row->x, area.top + row->y, area.left + row->x + row->cx, area.top + row->y + row->cy);
  return CRect(0, 0, 0, 0);
}

// Where a scroll bar code (with the thumb's position) moves the first row of
// a page of `page` rows: the caller clamps it; codes that do not move leave
// `current`.
inline int ScrollCodeTarget(int code, int pos, int current, int page, int limit) {
  switch (code) {
    case SB_LINEUP:
      return current - 1;
    case SB_LINEDOWN:
      return current + 1;
    case SB_PAGEUP:
      return current - page;
    case SB_PAGEDOWN:
      return current + page;
    case SB_THUMBTRACK:
      return pos;
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return limit;
    default:
      return current;
  }
}
