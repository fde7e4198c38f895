/*
 * Decides whether an officer's city goes to war and builds the march if it does. Start filters by
 * chance, food and manpower and fills m_participants, m_armySize and m_targets; MakeAction relies
 * on all three, so Start must have succeeded first. MakeAction then fixes m_target, has the army
 * picked against it, writes role and troop kind into each officer's scratch word and hands the
 * result to the expedition action. The free functions supply the chances, difficulties and sort
 * keys that these steps compare.
 */
#include "turn/ExpeditionPlan.h"

#include <algorithm>
#include <cstdint>

#include "engine/Random.h"
#include "turn/ExpeditionAction.h"
#include "turn/PlanMakers.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// How much harder a target is by the slot it stands at among the
// neighbours: some roads are long or pass through hills.
constexpr int kApproachFactor[6] = {80, 70, 80, 10, 60, 100};

// The plan's choice: the army and its target.
class CExpeditionChoice : public CPlanChoice {
 public:
  void AddActor(CGameObject* actor) override { army.AddTail(actor); }
  void SetTarget(CGameObject* t) override { target = static_cast<CToshi*>(t); }
  CBushouList army{50};
  CToshi* target = NoneToshi();
};

int WarKey(ListArg* block) { return ListElement<CBushou>(block)->GetWar(); }
int CommanderKeyOf(ListArg* block) { return CommanderKey(ListElement<CBushou>(block)); }
int AdvisorKeyOf(ListArg* block) { return AdvisorKey(ListElement<CBushou>(block)); }
// Sort1 passes its extra argument in block[1]; here that is the acting city, from whose side the
// difficulty is measured.
int DifficultyKey(ListArg* block) {
  return GetTargetDifficulty(reinterpret_cast<CToshi*>(block[1]), ListElement<CToshi>(block));
}
int StrengthKey(ListArg* block) { return EstimateCityStrength(ListElement<CToshi>(block), 0); }

// Fit to march: can pay, is not busy, leads at least half his soldiers and
// fights neither too weakly nor beyond reason.
bool IsFitToMarch(const CBushou* b, int cost) {
  if (b->GetActionPoints() < cost || b->IsActionLocked()) return false;
  if (!b->IsServing() || b->GetSoldiers() <= 0) return false;
  if (b->GetSoldiers() < b->GetMaxSoldiers() / 2) return false;
  return b->GetWar() >= 50 && b->GetWar() <= 110;
}

}  // namespace

int GetExpeditionWill(const CBushou* officer) {
  if (!IsValidBushou(officer) || !IsValidToshi(officer->GetToshi())) return 0;
  const CToshi* city = officer->GetToshi();
  const int e = CCommandTreeProcess::GetElapsedMonths();
  const int k = CCommandTreeProcess::IsValuesHidden() ? 150 : 100;
  // The months add at most 100 and stop counting after 16. Month 8 gives 8 * 100 / 16 = 50, or 75
  // with hidden values, where the cap is reached at month 11.
  const int m = ClampInt(MinInt(16, e) * k / 16, 0, 100);
  const std::int64_t built = (static_cast<std::int64_t>(GetDevelopmentPercent(city)) + GetCommercePercent(city)) / 2;
  // The built-up average scales the whole sum, so a bare city gives no will at all. Ambition 10, m
  // 50 and built 80 make (30 + 50 + 50) * 80 / 200 = 52.
  return static_cast<int>((3 * officer->GetAmbition() + m + 50) * built / 200);
}

int GetTargetDifficulty(const CToshi* own, const CToshi* target) {
  const int slot = IsValidToshi(own) ? own->GetNeighbourSlot(target) : -1;
  const int factor = slot >= 0 && slot < 6 ? kApproachFactor[slot] : 100;
  // The factor divides, so a smaller one makes the target harder: a defence of 6000 becomes 7500
  // over slot 0, then raised to the floor of 10000, but 60000 over slot 3. A city in no slot
  // counts at its plain defence.
  const std::int64_t d = static_cast<std::int64_t>(EstimateCityDefence(target)) * 100 / factor;
  return static_cast<int>(d < 10000 ? 10000 : d > 100000 ? 100000 : d);
}

int GetFoodMarchCapacity(const CToshi* city) {
  if (!IsValidToshi(city)) return 0;
  // The first 10500 of food stay home and each unit above them carries ten soldiers, so 12500 food
  // gives 20000.
  const std::int64_t spare = city->GetFood() > 10500 ? city->GetFood() - 10500 : 0;
  return static_cast<int>(std::min<std::int64_t>(spare * 10, 0x7FFFFFFF));
}

int CollectExpeditionTargets(CToshiList& out, const CToshi* city) {
  out.RemoveAll();
  if (!IsValidToshi(city)) return 0;
  CKunshu* own = city->GetKunshu();
  CToshiList near(10);
  for (int s = 0; s < 6; ++s) {
    CToshi* n = city->GetNeighbour(s);
    if (IsValidToshi(n) && city->CanAttack(n)) near.AddTail(n);
  }
  CGameData* d = CCommandTreeProcess::Data();
  if (d && IsValidKunshu(own)) {
    CKunshuList unallied;
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = d->GetKunshu(i);
      if (IsValidKunshu(k) && k != own && own->GetAlliancePeriod(k) == 0) unallied.AddTail(k);
    }
    // One unallied force with a hostility of 50 or more opens the reachable cities of all adjacent
    // unallied forces, not just its own.
    bool hostile = false;
    for (CGameObject* o : unallied)
      if (GetHostility(static_cast<CKunshu*>(o), own) >= 50) hostile = true;
    if (hostile) {
      for (CGameObject* o : unallied) {
        auto* k = static_cast<CKunshu*>(o);
        if (!k->IsAdjacentTo(own)) continue;
        CToshiList cities(10);
        k->GetToshiList(cities);
        for (CGameObject* t : cities)
          if (near.Contains(t)) out.AddTail(t);
      }
    }
  }
  for (CGameObject* t : near)
    if (!IsValidKunshu(static_cast<CToshi*>(t)->GetKunshu())) out.AddTail(t);
  return out.GetCount();
}

namespace {
CKunshu* OwnerOf(const CToshi* city) {
  CKunshu* k = IsValidToshi(city) ? city->GetKunshu() : nullptr;
  return k ? k : NoneKunshu();
}
}  // namespace

// Rank beats skill: a fit officer's war is at most 110, so a governor at 440 outranks him and a
// ruler at 550 outranks both.
int CommanderKey(const CBushou* b) { return b->IsKunshu() ? 550 : b->IsTaishu() ? 440 : b->GetWar(); }
int AdvisorKey(const CBushou* b) { return b->IsGunshi() ? 110 : b->IsIppan() ? b->GetIntelligence() : 0; }

CCommandPlan* MakeExpeditionPlan(CTask* parent, CBushou* officer) { return new CExpeditionPlan(parent, officer); }

std::span<const PlanEntry> ExpeditionPlans() {
  // Registered under STRATEGY_FORCE because shared commands are looked up by that kind. The table
  // is static, so the returned span stays valid.
  static constexpr PlanEntry kPlans[] = {{STRATEGY_FORCE, CMD_EXPEDITION, &MakeExpeditionPlan}};
  return kPlans;
}

CExpeditionPlan::CExpeditionPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_EXPEDITION, officer) {}

bool CExpeditionPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(4, 1)) return false;
  CBushou* a = GetBushou();
  if (!Chance(GetExpeditionWill(a), 0)) return false;
  CToshi* city = a->GetToshi();
  if (city->GetFood() <= 10500) return false;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  if (serving.GetCount() < 3) return false;
  m_participants.RemoveAll();
  for (CGameObject* o : serving)
    if (IsFitToMarch(static_cast<CBushou*>(o), GetParticipantCost())) m_participants.AddTail(o);
  // At least one serving officer stays behind and ten is the limit: 6 serving with 6 fit gives 5,
  // 15 serving with 12 fit gives 10.
  m_armySize = MinInt(MinInt(serving.GetCount() - 1, m_participants.GetCount()), 10);
  RemoveDislikedBushou(m_participants);
  if (m_participants.GetCount() < 2 || m_armySize < 2) return false;
  return CollectExpeditionTargets(m_targets, city) > 0;
}

CToshi* CExpeditionPlan::ChooseTarget() {
  CKunshu* force = GetBushou()->GetKunshu();
  CToshi* wanted = IsValidKunshu(force) ? force->GetAttackTarget() : nullptr;
  if (IsValidToshi(wanted) && m_targets.Contains(wanted)) return wanted;
  // The leading force goes for the easiest; the others half the time for
  // the hardest.
  const int mode = IsForceMarked() ? 1 : Chance(50, 0) ? 0 : 1;
  CToshi* city = GetBushou()->GetToshi();
  CToshiList list(10);
  for (CGameObject* t : m_targets)
    if (static_cast<CToshi*>(t)->GetShuu() == city->GetShuu()) list.AddTail(t);
  if (list.IsEmpty()) list.Assign(m_targets);
  // Mode 1 puts the smallest difficulty first and mode 0 the largest, so the head of the list is
  // the choice.
  list.Sort1(&DifficultyKey, reinterpret_cast<ListArg>(city), mode);
  return list.IsEmpty() ? NoneToshi() : list.GetAt(0);
}

CToshi* CExpeditionPlan::ChooseSupportCity(CToshi* target) const {
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  CToshiList cities(10), fit(10);
  if (IsValidKunshu(a->GetKunshu())) a->GetKunshu()->GetToshiList(cities);
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    if (t != city && GetToshiGroup(t) == GetToshiGroup(city) && t->CanAttack(target)) fit.AddTail(t);
  }
  fit.Sort0(&StrengthKey, 0);
  CToshi* best = fit.IsEmpty() ? nullptr : fit.GetAt(0);
  return best && EstimateCityStrength(best, 0) > 9999 ? best : NoneToshi();
}

CTask* CExpeditionPlan::MakeAction() {
  m_target = ChooseTarget();
  if (!IsValidToshi(m_target)) return nullptr;
  m_participants.Sort0(&WarKey, 0);
  CExpeditionChoice choice;
  if (!ChooseForTarget(choice, m_participants, m_target, m_armySize)) return nullptr;
  CBushouList& army = choice.army;
  if (army.GetCount() < 2) return nullptr;
  army.Sort0(&WarKey, 0);

  CBushouList byRole(50);
  byRole.Assign(army);
  byRole.Sort0(&CommanderKeyOf, 0);
  CBushou* commander = byRole.GetAt(0);
  // The commander leaves the list before the advisor is sought, so one man cannot hold both roles.
  // The check for two officers above ensures somebody is left.
  byRole.Remove(commander);
  byRole.Sort0(&AdvisorKeyOf, 0);
  CBushou* advisor = byRole.GetAt(0);
  for (CGameObject* o : army) {
    // Starting from the present word keeps the bits above the two fields, while role and troop
    // kind are both overwritten.
    ExpeditionRoleWord w = ExpeditionRoleWord::Of(o);
    w.SetRole(o == commander ? ExpeditionRoleWord::kCommander
                             : o == advisor ? ExpeditionRoleWord::kAdvisor : ExpeditionRoleWord::kNoRole);
    w.SetHeika(ChooseHeika(static_cast<CBushou*>(o)));
    w.StoreIn(o);
  }
  CToshi* support = ChooseSupportCity(m_target);
  ConsultPlayerStrategist(choice, m_participants, m_targets);
  return new CSupportedExpeditionAction(this, GetBushou(), army, m_target, support);
}

int CExpeditionPlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* t) {
  auto* target = static_cast<CToshi*>(t);
  CToshi* city = GetBushou()->GetToshi();
  const int a = GetTargetDifficulty(city, target);
  const bool unowned = !IsValidKunshu(target->GetKunshu());
  out.RemoveAll();
  std::int64_t sum = 0, training = 0;
  for (CGameObject* o : actors) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetSoldiers() <= 1999) continue;
    out.AddTail(b);
    sum += b->GetSoldiers();
    training += b->GetTraining();
    // For an unowned city the gathering stops once at least two officers together outnumber the
    // difficulty, so the rest are not drawn in.
    if (unowned && sum > a && out.GetCount() >= 2) break;
  }
  std::int64_t b = sum < GetFoodMarchCapacity(city) ? sum : GetFoodMarchCapacity(city);
  // Soldiers beyond what the food carries do not count, and average training scales the rest:
  // 30000 men, food for 20000 and three officers' training totalling 240 give 20000 * 80 / 100 =
  // 16000.
  b = b * (training / MaxInt(out.GetCount(), 1)) / 100;
  if (a < b) return 1;
  // An unmarked force with a strength of 40000 or more may still gamble against nearly twice its
  // strength: a difficulty of 70000 against 40000 qualifies, since 35000 is less.
  if (a / 2 < b && b > 39999 && !IsForceMarked()) return Chance(15, 0);
  return 0;
}

// Returns 0 when nothing was asked, 2 when the pick equals m_target and 1 when it differs;
// m_target itself is not changed here.
int CExpeditionPlan::AskStrategistToPickTarget(CBushou* s, CPlanChoice& /*choice*/,
                                               const CGameObjectList& targets) {
  CToshiList three(10);
  if (!IsValidToshi(m_target) || !MakeThreeChoices(three, targets, m_target)) return 0;
  CBushou* a = GetBushou();
  ShowBushouSpeech(a, FormatWorldMessage(25095, {a, s}));
  CToshi* pick = ChooseToshiFromList(three, FormatWorldMessage(25096));
  ShowBushouSpeech(s, FormatWorldMessage(25097, {s, a, pick}));
  if (pick == m_target) {
    ShowBushouSpeech(a, FormatWorldMessage(25098, {a, s, pick}));
    return 2;
  }
  ShowBushouSpeech(a, FormatWorldMessage(25099, {a, s, pick, m_target, OwnerOf(pick), OwnerOf(m_target),
                                                 OwnerOf(a->GetToshi())}));
  return 1;
}
