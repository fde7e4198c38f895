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

CStartupEditSteps& GameStartupEditSteps() {
  class CEdits final : public CStartupEditSteps {
   public:
    CTask* MakeNewBushouEdit(CTask* parent, int id) override { return new CNewBushouEditStepTask(parent, id); }
    CTask* MakeNewBushouRelation(CTask* parent) override { return new CNewBushouRelationStepTask(parent); }
    CTask* MakeNewItemEdit(CTask* parent, int id) override { return new CNewItemEditStepTask(parent, id); }
    CTask* MakeHistoricalBushouEdit(CTask* parent, int id) override {
      return new CHistoricalBushouEditStepTask(parent, id);
    }
    CTask* MakeRegisteredBushouEdit(CTask* parent, int id) override {
      return new CRegisteredBushouEditStepTask(parent, id);
    }
    // A replay is watched, not played: the map comes up without its panels
    // and takes no input. The flag serves this switch alone, so a switch
    // that does not happen leaves none for a later game's map.
    bool ShowMainMap() override {
      CMainMapView::SetStartWithoutInput(1);
      const bool shown = ShowMainMapView();
      CMainMapView::SetStartWithoutInput(0);
      return shown;
    }
    CTask* MakeEventReplay(CTask* parent, int number) override {
      return IsReplayEvent(number) ? new CEventReplayProcess(parent, number) : nullptr;
    }
  };
  static CEdits edits;
  return edits;
}
