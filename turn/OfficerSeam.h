#pragma once
// The few officer operations (career values and lobbying) that the actions
// use, forwarded to the officer's own rules.
class CBushou;
class CKunshu;

int AddBushouFame(CBushou* officer, int n);   // capped at 60000
int AddBushouMerit(CBushou* officer, int n);  // capped at 60000
int IsBushouLobbiedBy(const CBushou* officer, const CKunshu* force);

class CToshi;

// How an officer changes force, city, status or dies, as the actions reach
// it through the turn's part (TurnServices().officerMoves).
class COfficerMoves {
 public:
  virtual ~COfficerMoves() = default;
  virtual void JoinKunshu(CBushou* officer, CKunshu* force, CToshi* city, int kind) = 0;
  virtual void MoveZaiyaTo(CBushou* officer, CToshi* city) = 0;
  virtual void MoveServingTo(CBushou* officer, CToshi* city) = 0;
  virtual void BecomeTaishuIn(CBushou* officer, CToshi* city) = 0;
  virtual void DisbandAndBecomeZaiya(CBushou* officer, CToshi* city) = 0;
  virtual void Die(CBushou* officer, CBushou* heir) = 0;
  virtual CKunshu* BecomeIndependent(CBushou* officer) = 0;
};
// The officer's own career operations: the game's, with windows or without.
COfficerMoves& OwnOfficerMoves();
