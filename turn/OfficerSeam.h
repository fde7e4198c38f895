#pragma once
// The few officer operations (career values and lobbying) that the actions
// use, forwarded to the officer's own rules.
class CBushou;
class CKunshu;

int AddBushouFame(CBushou* officer, int n);   // capped at 60000
int AddBushouMerit(CBushou* officer, int n);  // capped at 60000
int IsBushouLobbiedBy(const CBushou* officer, const CKunshu* force);

class CToshi;

// How an officer changes force, city, status or dies: by default the
// officer's own operations; a test may put others in place, and an
// operation left empty does nothing.
struct OfficerMoves {
  void (*joinKunshu)(CBushou* officer, CKunshu* force, CToshi* city, int kind) = nullptr;
  void (*moveZaiyaTo)(CBushou* officer, CToshi* city) = nullptr;
  void (*moveServingTo)(CBushou* officer, CToshi* city) = nullptr;
  void (*becomeTaishuIn)(CBushou* officer, CToshi* city) = nullptr;
  void (*disbandAndBecomeZaiya)(CBushou* officer, CToshi* city) = nullptr;
  void (*die)(CBushou* officer, CBushou* heir) = nullptr;
  CKunshu* (*becomeIndependent)(CBushou* officer) = nullptr;
};
OfficerMoves& GetOfficerMoves();
