#include "turn/OfficerSeam.h"

#include "world/Bushou.h"

int AddBushouFame(CBushou* b, int n) {
  if (!IsValidBushou(b)) return 0;
  b->SetFameRaw(AddCapInt(b->GetFameRaw(), n, 60000));
  return b->GetFameRaw();
}

int AddBushouMerit(CBushou* b, int n) {
  if (!IsValidBushou(b)) return 0;
  b->SetMeritRaw(AddCapInt(b->GetMeritRaw(), n, 60000));
  return b->GetMeritRaw();
}

int IsBushouLobbiedBy(const CBushou* b, const CKunshu* force) {
  return IsValidBushou(b) && force && force != NoneKunshu() && b->GetLobbyKunshu() == force ? 1 : 0;
}

OfficerMoves& GetOfficerMoves() {
  static OfficerMoves moves;
  return moves;
}
