// The services the actions share to place, move and remove officers: joining
// a force, flight from a city that changes hands, independence, a city that
// defects with its governor.
#include "turn/CommandAction.h"
#include "turn/OfficerSeam.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

// The officer joins whatever force owns the city at the time of the call, so a city changing hands
// must get its new owner first, as in DefectCity.
void PlaceBushouInCity(CBushou* leader, CBushou* officer, CToshi* city, int flag) {
  if (!IsValidBushou(officer)) return;
  // The flag counts only for a man who is neither free nor undiscovered: a free officer placed
  // with flag 1 still joins as kind 1.
  int kind = flag ? 5 : 0;
  if (officer->IsZaiya())
    kind = 1;
  else if (officer->IsUndiscovered())
    kind = 2;
  CKunshu* force = IsValidToshi(city) ? city->GetKunshu() : NoneKunshu();
  TurnServices().officerMoves->JoinKunshu(officer, force, city, kind);
  // The leader who brought him gains the intimacy, unless he rules the force joined. PlaceBushou
  // passes no leader, so it gives none.
  if (IsValidBushou(leader) && !(IsValidKunshu(force) && force->GetRuler() == leader)) officer->AddIntimacy(leader, 1);
}

void CCommandAction::PlaceBushou(CBushou* officer, CToshi* city) { PlaceBushouInCity(NoneBushou(), officer, city, 0); }

void CCommandAction::PlaceFollowers(CBushou* leader, const CBushouList& officers, CToshi* city, int flag) {
  for (CGameObject* o : officers) {
    auto* b = static_cast<CBushou*>(o);
    PlaceBushouInCity(leader, b, city, flag);
    ReportJoined(b, city);
  }
}

void CCommandAction::AppointTaishuIn(CBushou* officer, CToshi* city) {
  if (!IsValidBushou(officer)) return;
  if (city != officer->GetToshi()) {
    // The :: is needed because the member GetParticipantCost, which takes no argument, hides the
    // global one.
    officer->SubActionPoints(::GetParticipantCost(CMD_MOVE));
    officer->SetActionLocked();
  }
  TurnServices().officerMoves->BecomeTaishuIn(officer, city);
  officer->SetTaishuValue(1000);
}

void KillBushou(CBushou* officer, CBushou* heir) {
  if (!IsValidBushou(officer)) return;
  if (IsValidBushou(heir) && heir->IsZaiya() && officer->IsKunshu())
    PlaceBushouInCity(NoneBushou(), heir, officer->GetToshi(), 0);
  TurnServices().officerMoves->Die(officer, heir);
}

void DismissBushou(CBushou* officer, CToshi* city) {
  if (!IsValidBushou(officer) || !officer->IsServing()) return;
  TurnServices().officerMoves->DisbandAndBecomeZaiya(officer, IsValidToshi(city) ? city : officer->GetToshi());
}

void MoveBushou(CBushou* officer, CToshi* city) {
  if (!IsValidBushou(officer)) return;
  COfficerMoves& moves = *TurnServices().officerMoves;
  if (officer->IsZaiya())
    moves.MoveZaiyaTo(officer, city);
  else
    moves.MoveServingTo(officer, city);
  officer->SetActionLocked();
}

// Picks a random neighbouring city held by the force of `toward`, or the city of `toward` himself
// when there is none. The officer's own ruler replaces an invalid `toward`; if that yields no
// valid force either, the officer stays where he is.
CToshi* ChooseFleeCity(CBushou* officer, CBushou* toward) {
  if (!IsValidBushou(officer)) return NoneToshi();
  if (!IsValidBushou(toward)) toward = officer->GetRuler();
  if (IsValidBushou(toward) && IsValidKunshu(toward->GetKunshu())) {
    CToshiList near;
    near.SetNeighbourToshi(officer->GetToshi(), ToshiIsOwnedBy, CFilterArg(toward->GetKunshu()), 0);
    return near.IsEmpty() ? toward->GetToshi() : near.GetRandom();
  }
  return officer->GetToshi();
}

CToshi* FleeToCity(CBushou* officer, CBushou* toward, CBushou* blamed) {
  if (!IsValidBushou(officer)) return NoneToshi();
  CToshi* destination = ChooseFleeCity(officer, toward);
  // His men join the reserve of the city he leaves, so this must come before his soldiers are set
  // to 0 and before he moves.
  if (IsValidToshi(officer->GetToshi())) officer->GetToshi()->AddReserveTroops(officer->GetSoldiers());
  officer->SetSoldiers(0);  // his training goes with his men
  if (IsValidBushou(blamed)) {
    blamed->SubIntimacy(officer, 1);
    officer->Dislike(blamed, 3);
  }
  MoveBushou(officer, destination);
  return destination;
}

void CCommandAction::ScatterCityBushou(CToshi* city, CBushou* leaving, const CBushouList& staying) {
  if (!IsValidToshi(city)) return;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  // The ruler sets where they flee, so callers scatter before the city changes owner.
  CBushou* ruler = city->GetRuler();
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    if (b == leaving || staying.Contains(b)) continue;
    CToshi* destination = FleeToCity(b, ruler, leaving);
    if (b->IsPlayer()) {
      ReportFled(b, destination, city);
      OnFled(b, destination, city);
    }
  }
}

CKunshu* FoundIndependentForce(CBushou* officer) {
  if (!IsValidBushou(officer)) return NoneKunshu();
  // Read before BecomeIndependent, since the superior and the lower friendship below depend on the
  // force he left.
  CKunshu* old = officer->GetKunshu();
  if (officer->IsPlayer() && IsValidKunshu(old)) {
    officer->SetPlayerFlags(0x0800);
    if (!IsValidBushou(officer->GetSuperior())) officer->SetSuperior(old->GetRuler());
  }
  CKunshu* force = TurnServices().officerMoves->BecomeIndependent(officer);
  CGameData* d = GetGameDataOfDoc();
  if (!IsValidKunshu(force) || !d) return force ? force : NoneKunshu();
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = d->GetKunshu(i);
    if (!IsValidKunshu(k) || k == force) continue;
    // The old force starts at 28 to 32. Others start at 35 to 40 plus half the officer's intimacy
    // with their ruler: a draw of 3 and intimacy 50 give 35 + 3 + 25 = 63.
    if (k == old)
      force->SetFriendship(k, 28 + RandomInt(5));
    else
      force->SetFriendship(k, 35 + RandomInt(6) + officer->GetIntimacy(k->GetRuler()) / 2);
  }
  return force;
}

CKunshu* CCommandAction::DeclareIndependence(CBushou* officer, const CBushouList& followers) {
  if (!IsValidBushou(officer)) return NoneKunshu();
  CToshi* city = officer->GetToshi();
  // Those who do not follow leave first, while the city still names the old ruler. Followers are
  // placed last, because they join whichever force owns the city at that moment.
  ScatterCityBushou(city, officer, followers);
  CKunshu* force = FoundIndependentForce(officer);
  PlaceFollowers(officer, followers, city, 1);
  officer->Dislike(officer, 4);
  return force;
}

void CCommandAction::DefectCity(CToshi* city, CKunshu* force, const CBushouList& bringers) {
  if (!IsValidToshi(city) || !IsValidKunshu(force)) return;
  city->MarkMissionToshiForList(bringers);
  CBushou* g = city->GetTaishu();
  CBushou* r = force->GetRuler();
  CKunshu* old = city->GetKunshu();
  CBushou* oldRuler = IsValidKunshu(old) ? old->GetRuler() : NoneBushou();
  g->Dislike(r, 6);
  if (IsValidKunshu(old)) old->SubFriendship(force, 25);
  CBushouList joiners(50), refusers(50);
  SplitCityOfficers(joiners, refusers, g, city);
  CGameData* d = Data();
  const int year = GetYear(), month = GetMonth();
  for (int slot = 0; d && slot < 8; ++slot) {
    // This runs before the governor changes force, while GetKunshu still finds his old comrades.
    CBushou* p = d->GetPlayer(slot)->GetBushou();
    if (!IsValidBushou(p)) continue;
    if (p == g)
      p->AddHistory(FormatWorldMessage(47048, {g, oldRuler, r, city}), 0, 2, year, month);
    else if (p->GetKunshu() == g->GetKunshu())
      p->AddHistory(FormatWorldMessage(47106, {p, g, r, city}), 0, 15, year, month);
  }
  for (CGameObject* o : joiners) {
    auto* j = static_cast<CBushou*>(o);
    if (!j->IsPlayer()) continue;
    j->AddHistory(FormatWorldMessage(47049, {j, g, city}), 0, 14, year, month);
    j->AddHistory(FormatWorldMessage(47007, {j, oldRuler, r}), 0, 31, year, month);
  }
  ScatterCityBushou(city, g, joiners);
  // The owner changes between the two groups: refusers have fled toward the old ruler, and the
  // governor and joiners are now placed into the new force.
  city->SetKunshu(force);
  PlaceBushouInCity(r, g, city, 1);
  TurnServices().officerMoves->BecomeTaishuIn(g, city);
  PlaceFollowers(g, joiners, city, 1);
}

// Works out who loses a post when the movers arrive. If the city has a governor, a ruler among the
// movers displaces him; otherwise movers who are governors lose their own posts.
int CollectPostLosers(CBushouList& out, const CBushouList& movers, CToshi* city) {
  out.RemoveAll();
  if (!IsValidToshi(city)) return 0;
  CBushou* g = city->GetTaishu();
  if (IsValidBushou(g)) {
    bool rulerMoves = false;
    for (CGameObject* o : movers) rulerMoves |= static_cast<CBushou*>(o)->IsKunshu() != 0;
    if (rulerMoves) {
      out.AddTail(g);
    } else {
      for (CGameObject* o : movers)
        if (static_cast<CBushou*>(o)->IsTaishu()) out.AddTail(o);
    }
    return out.GetCount();
  }
  for (CGameObject* o : movers)
    if (static_cast<CBushou*>(o)->IsStatusIn(0x03)) out.AddTail(o);
  // With no governor there, one mover is spared: the head of the sorted list is dropped, so three
  // movers of these statuses leave two losers.
  out.Sort0(BushouRankKey, 0);
  out.DropHead(1);
  return out.GetCount();
}

// Call this before the move, since it reads each man's present city and post. A displaced governor
// who is not among the movers gets no entry here.
void CCommandAction::RecordMoveHistory(const CBushouList& movers, CToshi* city) {
  CBushouList losers(50);
  CollectPostLosers(losers, movers, city);
  const int year = GetYear(), month = GetMonth();
  for (CGameObject* o : movers) {
    auto* m = static_cast<CBushou*>(o);
    if (!m->IsPlayer()) continue;
    m->AddHistory(FormatWorldMessage(47096, {m, m->GetToshi(), city}), 0, 31, year, month);
    if (losers.Contains(m)) m->AddHistory(FormatWorldMessage(47032, {m}), 0, 15, year, month);
  }
}

int IsMissionHeikaUsable(const CBushou* officer, const CBushou* other) {
  if (!IsValidBushou(officer) || !IsValidBushou(other) || officer->GetMissionCode() != 11) return 0;
  const int kind = officer->GetMissionHeika();
  // The range test comes before the shift: kind 3 asks CanUseHeika about mask 8.
  return kind >= 0 && kind < 16 && other->CanUseHeika(1u << kind) ? 1 : 0;
}
