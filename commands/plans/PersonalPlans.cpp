/*
 * Decides when an officer acts on his own account: drilling, leaving service, rebelling or
 * befriending a player's officer. Check and Start hold the conditions and dice, and MakeAction
 * turns the outcome into an action. The drill and befriending plans store their ability or friend
 * in Start, so MakeAction depends on it having run. Drilling follows a calendar worked out from
 * the officer's id and the elapsed months, with no stored date.
 */
#include "commands/plans/PersonalPlans.h"

#include <algorithm>

#include "commands/actions/InteractionActions.h"
#include "commands/actions/RebellionActions.h"
#include "commands/actions/ServiceActions.h"
#include "commands/actions/TanrenAction.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Months between drills by growth type (rows) and ability (columns): an
// officer drills the abilities his type favours every half year.
constexpr int kDrillPeriods[8][4] = {
    {6, 24, 24, 24}, {24, 6, 24, 24}, {24, 24, 6, 24}, {24, 24, 24, 6},
    {6, 24, 6, 24},  {24, 6, 6, 24},  {12, 12, 12, 12}, {24, 24, 24, 24},
};
constexpr int kDefaultDrillPeriod = 24;
constexpr int kDrillAbilities[4] = {kTanrenWar, kTanrenIntelligence, kTanrenPolitics, kTanrenCharisma};

constexpr int kTendencySelfish = 6;                  // 私欲型

// Keeps the remainder from 0 to n - 1 even for a negative a: Mod(-1, 4) is 3. n must be positive.
int Mod(int a, int n) { return ((a % n) + n) % n; }

}  // namespace

// Growth type 4 with index 2 gives 6 months; anything outside the table gives 24.
int GetDrillPeriod(int growthType, int index) {
  if (index < 0 || index > 3 || growthType < 0 || growthType > 7) return kDefaultDrillPeriod;
  return kDrillPeriods[growthType][index];
}

int GetDrillAbility(int index) { return index >= 0 && index < 4 ? kDrillAbilities[index] : -1; }

// The id shifts officers against one another: id 5 in month 2 gives 7 mod 4, index 3.
int GetDrillIndex(const CBushou* officer, int elapsedMonths) {
  return IsValidBushou(officer) ? Mod(officer->GetId() + elapsedMonths, 4) : 0;
}

int GetResignWill(const CBushou* b) {
  if (!IsValidBushou(b)) return 0;
  // Duty 10, loyalty 80 and ambition 5 give 5 * 20 * 5 / 100 = 5. Clamping at 0 stops two negative
  // factors from multiplying into a positive will.
  return std::max(15 - b->GetDuty(), 0) * std::max(100 - b->GetLoyalty(), 0) * b->GetAmbition() / 100;
}

// ---- 鍛鍊 ----

CDrillPlan::CDrillPlan(CTask* parent, CBushou* officer) : CPersonalPlan(parent, CMD_DRILL, officer) {}

bool CDrillPlan::Check(int arg) {
  if (!CPersonalPlan::Check(arg)) return false;
  const int e = GetElapsedMonths();
  const int n = GetBushou()->GetId();
  const int q = GetDrillPeriod(GetBushou()->GetGrowthType(), GetDrillIndex(GetBushou(), e));
  // He drills when id and month leave the same remainder by the period. Id 7 in month 13 has index
  // 0; with growth type 0 the period is 6, and both leave 1.
  return Mod(n, q) == Mod(e, q);
}

bool CDrillPlan::Start() {
  if (!CPersonalPlan::Start()) return false;
  // Uses the same index as Check, so the ability matches the period tested there.
  m_ability = GetDrillAbility(GetDrillIndex(GetBushou(), GetElapsedMonths()));
  return true;
}

CBushou* CDrillPlan::ChooseTeacher() {
  if (!PlanGate(2, 0)) return NoneBushou();
  CBushou* a = GetBushou();
  CBushouList candidates(50);
  FindTanrenTeachers(candidates, a, m_ability);
  CBushouList players(50);
  for (CGameObject* o : candidates)
    if (static_cast<CBushou*>(o)->IsPlayer()) players.AddTail(o);
  // Players take precedence: if any is a candidate, one is drawn at random, and if the roll on
  // intimacy fails he goes without a teacher.
  if (!players.IsEmpty()) {
    CBushou* p = players.GetRandom();
    return Chance(a->GetIntimacy(p), 0) ? p : NoneBushou();
  }
  CBushouList willing(50);
  for (CGameObject* o : candidates)
    if (GetTanrenWillingness(a, static_cast<CBushou*>(o)) >= 50) willing.AddTail(o);
  if (willing.IsEmpty()) return NoneBushou();
  willing.Sort1(&TanrenWillingnessKey, reinterpret_cast<ListArg>(a), 0);
  return willing.GetHead();
}

CTask* CDrillPlan::MakeAction() {
  // Without a teacher he still trains alone.
  return new CTanrenAction(this, GetBushou(), ChooseTeacher(), m_ability);
}

// ---- 下野 ----

CResignPlan::CResignPlan(CTask* parent, CBushou* officer) : CPersonalPlan(parent, CMD_RESIGN, officer) {}

bool CResignPlan::Check(int arg) {
  if (!CPersonalPlan::Check(arg) || !PlanGate(6, 2)) return false;
  if (!DislikesCityHead(GetBushou()->GetToshi())) return false;
  // The will to resign is rolled last, once the gate and his dislike of the city's head have let
  // him through.
  return Chance(GetResignWill(GetBushou()), 0);
}

CTask* CResignPlan::MakeAction() { return new CGeyaAction(this, GetBushou()); }

// ---- 反叛 ----

CRebellionPlan::CRebellionPlan(CTask* parent, CBushou* officer) : CRebelPlan(parent, CMD_REBEL, officer) {}

int CRebellionPlan::CountCompanions() const {
  CBushou* a = GetBushou();
  CBushouList here(50);
  a->GetToshi()->GetAllBushou(here);
  int n = 0;
  for (CGameObject* o : here) {
    auto* b = static_cast<CBushou*>(o);
    if (b == a || !b->IsStatusIn(0x1E)) continue;
    // What counts is their intimacy with him, not his with them.
    const int i = b->GetIntimacy(a);
    if (i >= 30 && i <= 100) ++n;
  }
  return n;
}

bool CRebellionPlan::Start() {
  // At least three companions are needed.
  if (!CRebelPlan::Start() || CountCompanions() <= 2) return false;
  CBushou* a = GetBushou();
  if (a->IsVassal()) return Chance(RebelChance(a), 0);
  const int order = a->GetToshi()->GetPublicOrder();
  // Order 40 gives a chance of 20. The test before it keeps a negative value from reaching Chance.
  return order < 61 && Chance(60 - order, 0);
}

CTask* CRebellionPlan::MakeAction() { return new CHanpanAction(this, GetBushou()); }

// ---- 交友 ----

CBefriendPlan::CBefriendPlan(CTask* parent, CBushou* officer)
    : CPersonalPlan(parent, CMD_AI_BEFRIEND, officer), m_friend(NoneBushou()) {}

bool CBefriendPlan::Check(int arg) {
  if (!CPersonalPlan::Check(arg)) return false;
  return BushouOrderWord::HasBefriendOrder(GetBushou()->GetOrderWord()) && Chance(30, 0);
}

bool CBefriendPlan::Start() {
  if (!CPersonalPlan::Start()) return false;
  CGameData* d = Data();
  const int slot = BushouOrderWord::GetBefriendSlot(GetBushou()->GetOrderWord());
  CBushou* f = d ? d->GetPlayerBushou(slot) : NoneBushou();
  // m_friend is set only after this test, so a failed Start leaves it as it was.
  if (!IsValidBushou(f) || !CanVisit(GetBushou(), f)) return false;
  m_friend = f;
  return true;
}

bool CBefriendPlan::WantsToGiveGift() const {
  const CBushou* a = GetBushou();
  if (a->GetIntimacy(m_friend) < 80 || a->GetStrategyTendency() == kTendencySelfish) return false;
  // A friend with 700 gold calls for 1400, one with 300 for the minimum of 1000.
  if (!a->HasSkill(kSkillRich) || a->GetGold() < std::max(1000, 2 * m_friend->GetGold())) return false;
  return Chance(50, 0);
}

// Tries a gift, then a visit by the roll on intimacy; the letter is the fallback, so a valid
// friend always yields an action.
CTask* CBefriendPlan::MakeAction() {
  if (!IsValidBushou(m_friend)) return nullptr;
  CBushou* a = GetBushou();
  if (WantsToGiveGift()) return new CGiftAction(this, a, m_friend);
  if (Chance(a->GetIntimacy(m_friend), 0)) return new CVisitAction(this, a, m_friend);
  return new CLetterAction(this, a, m_friend);
}
