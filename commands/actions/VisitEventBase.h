#pragma once
// What the visit events share: the pair, the talk shown only when a player
// takes part, and the usual close of a visit.
#include <algorithm>
#include <initializer_list>

#include "commands/actions/InteractionEvents.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

class CPairVisitEvent : public CVisitEvent {
 public:
  using CVisitEvent::CVisitEvent;

 protected:
  CBushou* A() const { return GetBushou(); }
  CBushou* B() const { return GetTarget(); }
  bool PairCheck(int arg) { return CVisitEvent::Check(arg) && IsValidBushou(A()) && IsValidBushou(B()); }
  int Intimacy() const { return A()->GetIntimacy(B()); }
  bool Human() const { return A()->IsPlayer() || B()->IsPlayer(); }
  void Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params) {
    ShowBushouSpeech(speaker, FormatWorldMessage(id, params));
  }
  // The meeting teaches charisma; a rise of a player's officer is told
  // (report mode 0).
  void GainCharisma(CBushou* b) { b->AddCharismaExp(5 + Random(3), 0); }
  void GainCharisma() { GainCharisma(A()); }
  // The friendship grows, the visitor learns, and a player sees the change.
  void CloseVisit() {
    A()->AddIntimacy(B(), 10 + Random(3));
    GainCharisma();
    if (Human()) ReportIntimacy(87);
  }
  // The part of the stored intimacy above what it shows; the hidden events
  // spend it.
  int Surplus() const { return std::max(A()->GetIntimacyRaw(B()) - 100, 0); }
};
