/*
 * Forwards officer operations to CBushou: the free functions answer 0 for an invalid officer,
 * while the moves call straight through and need a valid one.
 */
#include "turn/OfficerSeam.h"

#include "world/Bushou.h"

int AddBushouFame(CBushou* b, int n) { return IsValidBushou(b) ? b->AddFame(n) : 0; }

int AddBushouMerit(CBushou* b, int n) { return IsValidBushou(b) ? b->AddMerit(n) : 0; }

int IsBushouLobbiedBy(const CBushou* b, const CKunshu* force) {
  return IsValidBushou(b) && b->IsLobbiedBy(force) ? 1 : 0;
}

COfficerMoves& OwnOfficerMoves() {
  class COwn final : public COfficerMoves {
   public:
    void JoinKunshu(CBushou* b, CKunshu* k, CToshi* t, int kind) override { b->JoinKunshu(k, t, kind); }
    void MoveZaiyaTo(CBushou* b, CToshi* t) override { b->MoveZaiyaTo(t); }
    void MoveServingTo(CBushou* b, CToshi* t) override { b->MoveServingTo(t); }
    void BecomeTaishuIn(CBushou* b, CToshi* t) override { b->BecomeTaishuIn(t); }
    void DisbandAndBecomeZaiya(CBushou* b, CToshi* t) override { b->DisbandAndBecomeZaiya(t); }
    void Die(CBushou* b, CBushou* heir) override { b->Die(heir); }
    // The officer's present city is passed along, as the interface takes none.
    CKunshu* BecomeIndependent(CBushou* b) override { return b->BecomeIndependent(b->GetToshi()); }
  };
  // One stateless object serves every caller, who must not delete it.
  static COwn moves;
  return moves;
}
