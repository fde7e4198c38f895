#include "turn/OfficerSeam.h"

#include "world/Bushou.h"

int AddBushouFame(CBushou* b, int n) { return IsValidBushou(b) ? b->AddFame(n) : 0; }

int AddBushouMerit(CBushou* b, int n) { return IsValidBushou(b) ? b->AddMerit(n) : 0; }

int IsBushouLobbiedBy(const CBushou* b, const CKunshu* force) {
  return IsValidBushou(b) && b->IsLobbiedBy(force) ? 1 : 0;
}

// The officer's own career operations; tests may put others in place.
OfficerMoves& GetOfficerMoves() {
  static OfficerMoves moves = {
      [](CBushou* b, CKunshu* k, CToshi* t, int kind) { b->JoinKunshu(k, t, kind); },
      [](CBushou* b, CToshi* t) { b->MoveZaiyaTo(t); },
      [](CBushou* b, CToshi* t) { b->MoveServingTo(t); },
      [](CBushou* b, CToshi* t) { b->BecomeTaishuIn(t); },
      [](CBushou* b, CToshi* t) { b->DisbandAndBecomeZaiya(t); },
      [](CBushou* b, CBushou* heir) { b->Die(heir); },
      [](CBushou* b) { return b->BecomeIndependent(b->GetToshi()); },
  };
  return moves;
}
