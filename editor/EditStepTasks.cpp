#include "editor/EditStepTasks.h"

#include "events/Event.h"
#include "mainmap/MainMapView.h"

CTask* NewItemEditTraits::MakeChooser(CTask* parent, const Record& r, int* answer) {
  return new CNewItemPictureStep(parent, r.kind, r.picture, answer);
}

CTask* NewBushouEditTraits::MakeChooser(CTask* parent, const Record& r, int* answer) {
  const CString name = r.sei + r.mei;
  return new CNewBushouKaoStep(parent, r.gender == 1 ? 2 : 1, r.officer, r.faceImage, name, answer);
}

CTask* RegisteredBushouEditTraits::MakeChooser(CTask* parent, const Record& r, int* answer) {
  const CString name = r.sei + r.mei;
  return new CNewBushouKaoStep(parent, r.female ? 2 : 1, r.officer, r.faceImage, name, answer);
}

namespace {
// Only the events of the replay list are played again; any other number
// plays nothing and the list comes back.
bool IsReplayEvent(int number) {
  for (const EventTitle* t = kEventTitles; t->title; ++t)
    if (t->number == number) return true;
  return false;
}
}  // namespace

void InstallEditorSteps() {
  StartupEditorHooks& hooks = GetStartupEditorHooks();
  hooks.newBushouEdit = [](CTask* parent, int id) -> CTask* { return new CNewBushouEditStepTask(parent, id); };
  hooks.newBushouRelation = [](CTask* parent) -> CTask* { return new CNewBushouRelationStepTask(parent); };
  hooks.newItemEdit = [](CTask* parent, int id) -> CTask* { return new CNewItemEditStepTask(parent, id); };
  hooks.historicalBushouEdit = [](CTask* parent, int id) -> CTask* {
    return new CHistoricalBushouEditStepTask(parent, id);
  };
  hooks.registeredBushouEdit = [](CTask* parent, int id) -> CTask* {
    return new CRegisteredBushouEditStepTask(parent, id);
  };
  hooks.showMainMap = &ShowMainMapView;
  hooks.eventReplay = [](CTask* parent, int number) -> CTask* {
    return IsReplayEvent(number) ? new CEventReplayProcess(parent, number) : nullptr;
  };
}
