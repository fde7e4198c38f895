/*
 * Keeps the acting officer and focused city in the active game document, and passes music and
 * merit reports on to the running program. The setters write to the base display as well as the
 * document, so the getters still have a value to fall back on when no document is open. With one
 * open, the document's value alone counts.
 */
#include "turn/DocTurnDisplay.h"

#include "app/ChangeReport.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/SoundManager.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

// Without a document (before the game starts, or after it closed) the plain
// display's values stand.

bool CDocTurnDisplay::IsReturnToTitle() {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc && doc->TestDocFlag(0);
}

void CDocTurnDisplay::ChangeBGM(int music, int loop) { ::ChangeBGM(music, loop ? SOUND_LOOP : 0); }

void CDocTurnDisplay::SetActingBushou(CBushou* officer) {
  CTurnDisplay::SetActingBushou(officer);
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->SetTurnBushou(officer);
}

CBushou* CDocTurnDisplay::GetActingBushou() {
  CTavoDoc* doc = GetActiveTavoDoc();
  if (!doc) return CTurnDisplay::GetActingBushou();
  CBushou* officer = doc->GetTurnBushou();
  // An officer who has become invalid since he was stored is given out as null, not as the base
  // display's officer.
  return officer && officer->IsValid() ? officer : nullptr;
}

void CDocTurnDisplay::SetFocusToshi(CToshi* city) {
  CTurnDisplay::SetFocusToshi(city);
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->SetFocusToshi(city);
}

CToshi* CDocTurnDisplay::GetFocusToshi() {
  CTavoDoc* doc = GetActiveTavoDoc();
  if (!doc) return CTurnDisplay::GetFocusToshi();
  CToshi* city = doc->GetFocusToshi();
  return city && city->IsValid() ? city : nullptr;
}

void CDocTurnDisplay::ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
  if (!GetActiveTavoDoc()) return;
  const CString text = BushouPairChangeText(officer, oldMerit, oldFame);
  // An empty text means there is nothing to report, so no window opens.
  if (!text.IsEmpty()) Services().presenter->ShowMessage(text, waitCode, -1, 0x7FFFFFFF);
}
