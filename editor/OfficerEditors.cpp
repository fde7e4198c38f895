#include "editor/OfficerEditors.h"

#include "editor/BushouEditDlg.h"
#include "editor/EditedBushouFile.h"
#include "editor/EditSubDlgs.h"
#include "editor/HistoricalBushouDlgs.h"
#include "editor/NewItemDlgs.h"
#include "editor/NewBushouDlgs.h"
#include "mainmap/PlayerStrategy.h"

void InstallOfficerEditors() {
  RegisterEditorTemplates();
  PlayerEditors& editors = GetPlayerEditors();
  editors.bushou = &RunBushouEditor;
  editors.toshi = &RunToshiEditorList;
}

void AddEditorPages(CStartupPages& pages) {
  AddHistoricalBushouPages(pages);
  AddNewItemPages(pages);
  AddNewBushouPages(pages);
}
