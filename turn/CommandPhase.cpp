/*
 * Runs a month's command phase as a state machine in which each Run queues one task with SetNext.
 * The phase first stores the order of the forces in the game record and hands them to
 * CGameControlStrategy, which sets lead marks and befriend orders. It then queues one
 * CForceTurnStrategy per valid force, and at last CRemainingOfficersStrategy. A force's turn reads
 * the lead mark when it weighs its cities, so the marks have to be set before the first turn.
 * Progress is read back from the record and not from the task, which lets a resumed phase skip the
 * ordering.
 */
#include "turn/CommandPhase.h"

#include "turn/CommandNode.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"
#include "world/ToshiRelationCache.h"

namespace {
int KunshuTurnKeyFn(ListArg* b) { return KunshuTurnKey(ListElement<CKunshu>(b)); }
int ToshiTurnKeyFn(ListArg* b) { return ToshiTurnKey(ListElement<CToshi>(b)); }
int BushouTurnKeyFn(ListArg* b) { return BushouTurnKey(ListElement<CBushou>(b)); }

// Soldiers scaled by the ruler's renown: 20000 soldiers under a ruler of renown 5 count as 20000 *
// 15 / 10 = 30000. Without a valid ruler, or with renown below 1, the plain soldier count stands.
int KunshuStrengthKey(ListArg* b) {
  const CKunshu* k = ListElement<CKunshu>(b);
  const int soldiers = k->GetTotalSoldiers();
  CBushou* ruler = k->GetRuler();
  const int renown = IsValidBushou(ruler) ? ruler->GetRenown() : 0;
  return renown < 1 ? soldiers : MulDivInt(soldiers, renown + 10, 10);
}

int KunshuIsValidFn(ListArg* b) { return IsValidKunshu(ListElement<CKunshu>(b)) ? 1 : 0; }
int BushouIsComputerFn(ListArg* b) {
  const CBushou* e = ListElement<CBushou>(b);
  return IsValidBushou(e) && !e->IsPlayer() ? 1 : 0;
}

// The second slot of the block holds the officer to compare with; AssignBefriendOrders fills it
// before sorting.
int IntimacyWith(ListArg* b) { return ListElement<CBushou>(b)->GetIntimacy(reinterpret_cast<CBushou*>(b[1])); }
}  // namespace

// One point of contribution outweighs an id difference of up to 53, so the id only breaks ties.
// Holding the Koutei adds 251 points: id 3 with contribution 10 gives 543, or 14097 with him.
int KunshuTurnKey(const CKunshu* k) {
  const int contribution = k->GetCourtContribution() + (k->HoldsKoutei() ? 251 : 0);
  return k->GetId() + 54 * contribution;
}

// The constants keep three bands apart: cities without a valid governor, cities with an ordinary
// governor, and those the ruler governs himself. Merit counts in the middle band only.
int ToshiTurnKey(const CToshi* t) {
  CBushou* g = t->GetTaishu();
  if (!IsValidBushou(g)) return t->GetId();
  if (g->IsKunshu()) return t->GetId() + g->GetId() + 100100;
  return t->GetId() + g->GetId() + g->GetMerit() + 10100;
}

// The status weight comes first and merit orders officers within it, as long as merit stays below
// 60000. With merit 500 a strategist gets 600500, a ruler 540500, a governor 480500 and others
// 420500.
int BushouTurnKey(const CBushou* b) {
  int w = 7;
  switch (b->GetStatus()) {
    case STATUS_GUNSHI:
      w = 10;
      break;
    case STATUS_KUNSHU:
      w = 9;
      break;
    case STATUS_TAISHU:
      w = 8;
      break;
    default:
      break;
  }
  return b->GetMerit() + 60000 * w;
}

// ---- CCommandPhase ----

bool CCommandPhase::Check(int /*arg*/) { return !TurnDisplay().IsReturnToTitle(); }

bool CCommandPhase::Start() {
  if (!CCommandTreeProcess::Start() || !TurnDisplay().SwitchToMainMap()) return false;
  TurnDisplay().ChangeBGM(GetSeasonBGM(), 1);
  return true;
}

// State 1 means neither forces nor player officers were left, state 2 a completed phase; ending in
// another state answers 3.
int CCommandPhase::OnEnd() { return m_state == 1 ? 5 : m_state == 2 ? 2 : 3; }

CKunshu* CCommandPhase::GetCurrentForce() {
  CGameRecord* r = Record();
  return IsValidGameRecord(r) ? r->GetCurrentKunshu() : NoneKunshu();
}

int CCommandPhase::SetForceOrder(const CKunshuList& list) {
  CGameRecord* r = Record();
  if (!IsValidGameRecord(r)) return 0;
  r->SetKunshuOrder(list);
  return 1;
}

// Skips entries whose force is no longer valid, and answers the none entity once the order is used
// up.
CKunshu* CCommandPhase::NextForce() {
  CGameRecord* r = Record();
  if (!IsValidGameRecord(r)) return NoneKunshu();
  while (!r->IsKunshuOrderEmpty()) {
    CKunshu* k = r->NextKunshu();
    if (IsValidKunshu(k)) return k;
  }
  return NoneKunshu();
}

void CCommandPhase::Run() {
  switch (m_state) {
    case kOrderForces:
    case kOrderForcesAgain: {
      // Set before the tests below, so that every early return goes on with the turns. A valid
      // current force, or a pending officer order, means the phase was already under way; building
      // the order again would restart it.
      m_state = kForceTurn;
      if (IsValidKunshu(GetCurrentForce())) return;
      if (!Record()->IsBushouOrderEmpty()) return;
      CKunshuList forces(50);
      forces.SetAllIf0(KunshuIsValidFn, 0);
      if (!forces.IsEmpty()) {
        forces.Sort0(KunshuTurnKeyFn, 0);
        SetForceOrder(forces);
        SetNext(new CGameControlStrategy(this, forces), 1);
        return;
      }
      // With no force left, a remaining player still gets the officers' round through kForceTurn.
      // Without one, state 1 ends the phase on the next Run.
      CBushouList players(8);
      if (players.SetPlayerBushou0(nullptr, 0) == 0) m_state = 1;
      return;
    }
    case kNextForce:
      // The order moves on only after the turn has ended, so a record saved during a turn still
      // names that force as current.
      NextForce();
      m_state = kForceTurn;
      [[fallthrough]];
    case kForceTurn: {
      CKunshu* k = GetCurrentForce();
      if (IsValidKunshu(k)) {
        SetNext(new CForceTurnStrategy(this, k), 1);
        m_state = kNextForce;
      } else {
        SetNext(new CRemainingOfficersStrategy(this), 1);
        m_state = 0;
      }
      return;
    }
    case 0:
    case 1:
    case 2:
      // State 1 is kept as it is, because OnEnd tells the two endings apart by it.
      if (m_state == 0) m_state = 2;
      SetNext(GetParent(), 0);
      return;
    default:
      m_state = kOrderForces;
  }
}

// ---- CGameControlStrategy ----

CGameControlStrategy::CGameControlStrategy(CTask* parent, const CKunshuList& forces)
    : CStrategy(parent, STRATEGY_GAME_CONTROL) {
  // The caller's list is a local of its Run, so the forces are kept in a list owned here.
  m_forces.Assign(forces);
}

void CGameControlStrategy::Run() {
  switch (m_state) {
    case kMarkForces:
    case kMarkForcesAgain:
      MarkForces(m_forces);
      m_state = kAssignBefriendOrders;
      return;
    case kAssignBefriendOrders:
      AssignBefriendOrders();
      m_state = 2;
      SetNext(GetParent(), 0);
      return;
    case 0:
    case 1:
      m_state = 2;
      [[fallthrough]];
    case 2:
      SetNext(GetParent(), 0);
      return;
    default:
      m_state = kMarkForces;
  }
}

// Every force first gets the same default mark, which stands when there are fewer than four.
// Otherwise the third at the head of the strength ranking is marked, the third at the tail is
// cleared, and the rest is split at random. With 11 forces that is 3 marked, 3 cleared, then 2
// marked and 3 cleared.
void CGameControlStrategy::MarkForces(const CKunshuList& forces) {
  if (!IsMonthDue(0, 2)) return;
  const int hidden = IsValuesHidden();
  for (CGameObject* o : forces) SetLeadMark(static_cast<CKunshu*>(o), hidden);
  const int n = forces.GetCount();
  if (n < 4) return;
  CKunshuList ranked(50);
  ranked.Assign(forces);
  ranked.Sort0(KunshuStrengthKey, 0);
  for (int i = 0; i < n / 3; ++i) {
    SetLeadMark(ranked.RemoveHead(), 1);
    SetLeadMark(static_cast<CKunshu*>(ranked.GetTail()), 0);
    ranked.DropTail(1);
  }
  ranked.Shuffle(1);
  const int half = ranked.GetCount() / 2;
  int i = 0;
  for (CGameObject* o : ranked) SetLeadMark(static_cast<CKunshu*>(o), i++ < half ? 1 : 0);
}

void CGameControlStrategy::SetLeadMark(CKunshu* force, int mark) {
  if (!force) return;
  force->SetPlanWord(ForcePlanWord::SetLeadMark(force->GetPlanWord(), mark));
}

// Old orders are dropped on every call, even when the month is not due for new ones. Each player
// then gets up to two computer officers, drawn at random from the first four by intimacy.
void CGameControlStrategy::AssignBefriendOrders() {
  CBushouList players(8), computer(50);
  players.SetPlayerBushou0(nullptr, 0);
  computer.SetAllIf0(BushouIsComputerFn, 0);
  for (CGameObject* o : computer) SetBefriendOrder(static_cast<CBushou*>(o), NoneBushou());
  for (CGameObject* o : players) SetBefriendOrder(static_cast<CBushou*>(o), NoneBushou());
  if (!IsMonthDue(3, 2)) return;
  for (CGameObject* o : players) {
    auto* p = static_cast<CBushou*>(o);
    CBushouList candidates(50);
    ListArg block[2] = {0, reinterpret_cast<ListArg>(p)};
    for (CGameObject* c : computer) {
      const int v = static_cast<CBushou*>(c)->GetIntimacy(p);
      if (v >= 40 && v <= 50000) candidates.AddTail(c);
    }
    if (candidates.IsEmpty()) continue;
    candidates.Sort(IntimacyWith, block, 0);
    candidates.Truncate(4);
    candidates.Shuffle(1);
    candidates.Truncate(2);
    for (CGameObject* c : candidates) {
      SetBefriendOrder(static_cast<CBushou*>(c), p);
      // Taken out of the pool, so that no officer is ordered to befriend two players.
      computer.Remove(c);
    }
  }
}

// Bit 29 says an order exists and the low three bits hold the player index: index 3 on an empty
// word gives 0x20000003. Clearing drops bit 29 alone, so the index bits mean nothing without it.
void CGameControlStrategy::SetBefriendOrder(CBushou* officer, CBushou* target) {
  if (!officer) return;
  std::uint32_t w = officer->GetOrderWord();
  if (IsValidBushou(target)) {
    w |= 1u << 29;
    CPlayer* player = target->GetPlayer();
    if (IsValidPlayer(player)) w = (w & ~7u) | static_cast<std::uint32_t>(ClampInt(target->GetPlayerIndex(), 0, 7));
  } else {
    w &= ~(1u << 29);
  }
  officer->SetOrderWord(w);
}

// ---- CForceTurnStrategy ----

bool CForceTurnStrategy::Check(int arg) {
  return CStrategy::Check(arg) && IsValidKunshu(m_force) && !m_force->IsTurnSkipped();
}

// Officers are sorted within their city before being appended, so the list stays grouped by city
// in city order. Those already command-marked are left out.
void CForceTurnStrategy::CollectBushou(CBushouList& list) {
  list.RemoveAll();
  CToshiList cities(10);
  cities.SetKunshuToshi0(m_force, nullptr, 0);
  cities.Sort0(ToshiTurnKeyFn, 0);
  for (CGameObject* o : cities) {
    CBushouList officers(50);
    static_cast<CToshi*>(o)->GetServingBushou(officers);
    CBushouList fresh(50);
    for (CGameObject* b : officers)
      if (!static_cast<CBushou*>(b)->IsCommandMarked()) fresh.AddTail(b);
    fresh.Sort0(BushouTurnKeyFn, 0);
    for (CGameObject* b : fresh) list.AddTail(b);
  }
}

void CForceTurnStrategy::BeforeBushou(CBushouList& list) {
  UpdateCityShares(list);
  UpdateCityShortages();
}

// Ranges from 1 to 11. An adjacent city that is also the ruler's weighs 6 + 3 = 9; link and cut
// cities gain only in a lead-marked force.
int CForceTurnStrategy::GetCityShareWeight(CToshi* city) {
  CToshiRelationCache cache;
  const int bits = cache.GetBits(m_force, city, 0);
  const int m = IsForceLeadMarked(m_force);
  int a = (bits & RELATION_ADJACENT) ? 6 : 1;
  if (m) {
    if (bits & RELATION_LINK) ++a;
    if (bits & RELATION_CUT) ++a;
  }
  if (city->IsRulerToshi()) a += 3;
  return a;
}

// Splits the number of listed officers over the cities by weight. User data carries each weight
// from the first pass to the second, overwriting what was there. Shares round up, so they can add
// up to more than the list: 10 officers over weights 9, 6 and 1 give 6, 4 and 1.
void CForceTurnStrategy::UpdateCityShares(const CBushouList& list) {
  const int n = list.GetCount();
  CToshiList cities(10);
  cities.SetKunshuToshi0(m_force, nullptr, 0);
  int total = 0;
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    const int w = GetCityShareWeight(t);
    t->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(w)));
    total += w;
  }
  if (total <= 0) return;
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    const int w = static_cast<int>(reinterpret_cast<std::intptr_t>(t->GetUserData()));
    t->SetPolicyWord(CityPlanWord::SetShare(t->GetPolicyWord(), (w * n + total - 1) / total));
  }
}

void CForceTurnStrategy::UpdateCityShortages() {
  CToshiList cities(10);
  cities.SetKunshuToshi0(m_force, nullptr, 0);
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    CBushouList serving(50);
    t->GetServingBushou(serving);
    long long salaries = 0, soldiers = 0;
    for (CGameObject* b : serving) {
      salaries += static_cast<CBushou*>(b)->GetSalary();
      soldiers += static_cast<CBushou*>(b)->GetSoldiers();
    }
    // Four times the income less four times the salaries, on top of the stock: 2000 gold, income
    // 500 and salaries 300 leave 2800, which is short. Food adds its income once and takes off
    // four per soldier, reserves included.
    const long long gold = 12LL * t->GetGoldIncome() / 3 + t->GetGold() - 12 * salaries / 3;
    const long long food = 12LL * t->GetFoodIncome() / 12 + t->GetFood() - 12 * (soldiers + t->GetReserveTroops()) / 3;
    t->SetPolicyWord(CityPlanWord::SetShortages(t->GetPolicyWord(), gold < 3000, food < 30000));
  }
}

// ---- CRemainingOfficersStrategy ----

void CRemainingOfficersStrategy::CollectBushou(CBushouList& list) {
  list.RemoveAll();
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->IsActive() && !b->IsCommandMarked()) list.AddTail(b);
  }
}
