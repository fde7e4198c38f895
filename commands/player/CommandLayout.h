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
