/*
 * Connects the officer editors to their callers: the in-game requests pass through one shared
 * object to the two editor functions, and the start-up pages go into the table handed in.
 */
#include "editor/OfficerEditors.h"

#include "editor/BushouEditDlg.h"
#include "editor/EditedBushouFile.h"
#include "editor/EditSubDlgs.h"
#include "editor/HistoricalBushouDlgs.h"
#include "editor/NewItemDlgs.h"
#include "editor/NewBushouDlgs.h"
#include "mainmap/PlayerStrategy.h"

CPlayerEditors& GamePlayerEditors() {
  class CGame final : public CPlayerEditors {
   public:
    int EditBushou(CTavoDoc* doc, CWnd* parent) override { return RunBushouEditor(doc, parent); }
    int EditToshi(CTavoDoc* doc, CWnd* parent) override { return RunToshiEditorList(doc, parent); }
  };
  // Built on the first call and kept, so the returned reference stays good.
  static CGame editors;
  return editors;
}

void AddEditorPages(CStartupPages& pages) {
  AddHistoricalBushouPages(pages);
  AddNewItemPages(pages);
  AddNewBushouPages(pages);
}
