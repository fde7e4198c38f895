/*
 * Stands in for the windowed document by logging each request in the shared presenter record and
 * taking list choices from its script. Constructing a document restarts that record, so it also
 * drops what an earlier document logged.
 */
#include "world/RecordingDocLink.h"

#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/KunshuSuccession.h"

CRecordingDocLink::CRecordingDocLink() { presented.Restart(); }

CBushou* CRecordingDocLink::ChooseFromScript(const char* caption, const CBushouList& list) {
  CRecordingPresenter& record = PresenterRecord();
  record.Record({"choose", PresentedText(caption), {}, {list.GetCount()}});
  // Any answer outside the list gives NoneBushou: with three officers 0 to 2 choose, -1 or 3 do
  // not.
  const int i = record.NextAnswer(0);
  return (i >= 0 && i < list.GetCount()) ? list.GetAt(i) : NoneBushou();
}

void CRecordingDocLink::RecordChronology(CBushou* b) {
  PresenterRecord().Record({"chronology", std::nullopt, {}, {b ? b->GetId() : -1}});
}

CBushou* CRecordingDocLink::ChooseBushou(const char* caption, const CBushouList& list, const int*, int) {
  return ChooseFromScript(caption, list);
}

int CRecordingDocLink::ChangeBGM(int piece) {
  presented.Record({"bgm", std::nullopt, {}, {piece}});
  const int old = bgm;
  bgm = piece;
  return old;
}

void CRecordingDocLink::ShowChronology(CBushou* b) { RecordChronology(b); }

void CRecordingDocLink::PlayCouncilScene(CKunshuSuccession& council) { council.PlaySpoken(); }
