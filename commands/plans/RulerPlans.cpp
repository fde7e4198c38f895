/*
 * Plans a computer ruler's dealings with other forces and the court, and the shifting of officers
 * and stocks between his own cities. Each Start filters forces, cities and envoys into member
 * lists, and MakeAction sorts or weighs those lists and builds one action, so Start must have
 * succeeded first. Envoys come from a shared search of the ruler's region, and missions with a
 * chance of success keep only envoys whose chance is 50 to 100. Alliance and court plans store
 * their choice in members before consulting the strategist. The move plan can work through several
 * pairs of cities, with AfterAction telling whether any pair is left.
 */
#include "commands/plans/RulerPlans.h"

#include <algorithm>

#include "commands/actions/CourtActions.h"
#include "commands/actions/DiplomacyActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/plans/RulerAppointPlans.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// These two turn an invalid pointer into the none object, so the messages below are given an
// object to name.
CKunshu* ValidOrNone(CKunshu* k) { return IsValidKunshu(k) ? k : NoneKunshu(); }
CBushou* ValidOrNone(CBushou* b) { return IsValidBushou(b) ? b : NoneBushou(); }

int PoliticsKey(ListArg* block) { return ListElement<CBushou>(block)->GetPolitics(); }
int AbilitySumKey(ListArg* block) { return ListElement<CBushou>(block)->GetAbilityTotal(); }
// The force in block[1]'s friendship toward the listed force.
int FriendshipKey(ListArg* block) {
  // The second slot carries the extra argument given to Sort1, here the force whose feelings are
  // measured.
  return reinterpret_cast<CKunshu*>(block[1])->GetFriendship(ListElement<CKunshu>(block));
}
int DefenceKey(ListArg* block) { return EstimateCityDefence(ListElement<CToshi>(block)); }

// Every valid force but `self`, in table order.
void CollectOtherForces(CKunshuList& out, const CKunshu* self) {
  out.RemoveAll();
  // Without game data the list stays empty, and the plans that use it then find no force to deal
  // with.
  CGameData* d = CCommandTreeProcess::Data();
  if (!d) return;
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = d->GetKunshu(i);
    if (IsValidKunshu(k) && k != self) out.AddTail(k);
  }
}

// The ruler's region: the cities of his force in his city's territory group.
void CollectRegionCities(CToshiList& out, const CBushou* ruler) {
  out.RemoveAll();
  CKunshu* force = ruler->GetKunshu();
  // A ruler without a valid force or city has no region, so the list stays empty.
  if (!IsValidKunshu(force) || !IsValidToshi(ruler->GetToshi())) return;
  CToshiList all(10);
  force->GetToshiList(all);
  // The group follows the city the ruler is in now, so his region changes when he moves to another
  // group.
  const int group = GetToshiGroup(ruler->GetToshi());
  for (CGameObject* o : all)
    if (GetToshiGroup(static_cast<CToshi*>(o)) == group) out.AddTail(o);
}

// The serving officers of the region's cities holding at least `minGold`
// who can pay `cost` and are free to act, with politics in the range when
// one is given.
void CollectRegionEnvoys(CBushouList& out, const CBushou* ruler, int cost, int minGold, int minPolitics,
                         int maxPolitics) {
  out.RemoveAll();
  CToshiList region(10);
  CollectRegionCities(region, ruler);
  for (CGameObject* o : region) {
    auto* t = static_cast<CToshi*>(o);
    // The gold test is on the envoy's city, not on the envoy, and a city holding exactly the
    // minimum passes.
    if (t->GetGold() < minGold) continue;
    CBushouList serving(50);
    t->GetServingBushou(serving);
    for (CGameObject* p : serving) {
      auto* b = static_cast<CBushou*>(p);
      // An officer locked by an earlier command is passed over even if he still has the action
      // points.
      if (b->GetActionPoints() < cost || b->IsActionLocked()) continue;
      if (b->GetPolitics() < minPolitics || b->GetPolitics() > maxPolitics) continue;
      out.AddTail(b);
    }
  }
}

// Two forces border when a city of one neighbours a city of the other.
bool Borders(const CKunshu* a, const CKunshu* b) { return a != b && IsValidKunshu(a) && IsValidKunshu(b) && a->IsAdjacentTo(b); }

// Keeps the officers whose chance lies in 50-100, best first (ties keep the
// list's order).
template <typename ChanceOf>
int KeepLikely(CGameObjectList& out, const CGameObjectList& actors, ChanceOf chanceOf) {
  // Each chance is worked out once and kept beside its officer, so the sort does not compute it
  // again. The output is cleared only after the actors have been read.
  std::vector<std::pair<CGameObject*, int>> kept;
  for (CGameObject* o : actors) {
    const int c = chanceOf(static_cast<CBushou*>(o));
    // Both ends count: 50 is kept, while 49 and anything above 100 are dropped.
    if (c >= 50 && c <= 100) kept.emplace_back(o, c);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  out.RemoveAll();
  for (const auto& k : kept) out.AddTail(k.first);
  return out.GetCount();
}

// The choice of an envoy's mission: the envoy and the force he goes to.
class CMissionChoice : public CPlanChoice {
 public:
  // A later actor replaces the earlier one, so the choice holds one envoy. Envoy and force both
  // start as none objects.
  void AddActor(CGameObject* actor) override { envoy = static_cast<CBushou*>(actor); }
  void SetTarget(CGameObject* t) override { force = static_cast<CKunshu*>(t); }
  CBushou* envoy = NoneBushou();
  CKunshu* force = NoneKunshu();
};

// Gives each plan class a creator of the same signature for the table at the end.
template <typename T>
CCommandPlan* MakePlanOf(CTask* parent, CBushou* officer) {
  return new T(parent, officer);
}

}  // namespace

// ---- alliances and gifts ----

CDiplomacyPlan::CDiplomacyPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_AI_DIPLOMACY, officer) {}

// Finds the forces worth an envoy. If there are allies among those with friendship 25 to 75, the
// ones whose alliance period is at most 6 are taken. If there are none, the forces bordering both
// this one and its plan's target are taken.
int CDiplomacyPlan::CollectPartners(CKunshuList& out) const {
  out.RemoveAll();
  CKunshu* f = GetBushou()->GetKunshu();
  if (!IsValidKunshu(f)) return 0;
  CKunshuList others(50), mid(50), allies(50);
  CollectOtherForces(others, f);
  for (CGameObject* o : others) {
    const int fr = f->GetFriendship(static_cast<CKunshu*>(o));
    if (fr >= 25 && fr <= 75) mid.AddTail(o);
  }
  // Without a single force of middling friendship the plan ends here, even if a target is set.
  if (mid.IsEmpty()) return 0;
  for (CGameObject* o : mid)
    if (f->GetAlliancePeriod(static_cast<CKunshu*>(o)) > 0) allies.AddTail(o);
  if (allies.IsEmpty()) {
    // The target comes from the force's plan word. With no valid target there is nobody to seek
    // help against, so no partner is found.
    CKunshu* t = ForcePlanWord::GetTargetKunshu(f->GetPlanWord());
    if (!IsValidKunshu(t) || t == f) return 0;
    for (CGameObject* o : others) {
      auto* k = static_cast<CKunshu*>(o);
      if (k != t && Borders(k, t) && Borders(k, f)) out.AddTail(k);
    }
  } else {
    for (CGameObject* o : allies) {
      const int p = f->GetAlliancePeriod(static_cast<CKunshu*>(o));
      if (p >= 0 && p <= 6) out.AddTail(o);
    }
  }
  return out.GetCount();
}

// The period tops the alliance up to 6 but is at least 3: a current 0 asks for 6, 1 asks for 5,
// and 4 asks for 3 rather than 2. For a player's force the gold and period are drawn anew on each
// call, so two calls can give different terms.
MissionTerms CDiplomacyPlan::GetMissionTerms(CKunshu* partner) const {
  CKunshu* f = GetBushou()->GetKunshu();
  const int current = IsValidKunshu(f) ? f->GetAlliancePeriod(partner) : 0;
  MissionTerms terms{1000, std::max(std::max(6 - current, 0), 3)};
  if (IsValidKunshu(partner) && partner->IsPlayer()) {
    terms.gold += Random(1000, 0);
    terms.period += Random(6, 0);
  }
  return terms;
}

bool CDiplomacyPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(8, 6)) return false;
  if (!CollectPartners(m_partners)) return false;
  // Envoys must come from a city with at least 6000 gold and have politics between 60 and 110.
  CollectRegionEnvoys(m_envoys, GetBushou(), GetParticipantCost(), 6000, 60, 110);
  RemoveDislikedBushou(m_envoys);
  return !m_envoys.IsEmpty();
}

int CDiplomacyPlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) {
  auto* partner = static_cast<CKunshu*>(target);
  // Drawn once for the partner, outside the loop, so all the envoys are weighed against the same
  // offer.
  const MissionTerms terms = GetMissionTerms(partner);
  CKunshu* f = GetBushou()->GetKunshu();
  return KeepLikely(out, actors, [&](CBushou* envoy) {
    return AllianceChance(envoy, partner, terms.gold, terms.period, f, partner->GetRulerBushou());
  });
}

// Tries for an alliance first. If no envoy has a fair chance, a force that is not marked sends a
// friendly mission instead, while a marked one does nothing.
CTask* CDiplomacyPlan::MakeAction() {
  CMissionChoice choice;
  MissionTerms terms{-1, -1};
  if (ChooseForTargets(choice, m_envoys, m_partners, 1)) {
    m_command = CMD_ALLIANCE;
    terms = GetMissionTerms(choice.force);
  } else if (!IsForceMarked() && !m_envoys.IsEmpty() && !m_partners.IsEmpty()) {
    // For the friendly mission the ablest envoy in politics goes to the partner this force likes
    // least: the first sort is descending and the second ascending.
    m_envoys.Sort0(&PoliticsKey, 0);
    m_partners.Sort1(&FriendshipKey, reinterpret_cast<ListArg>(GetBushou()->GetKunshu()), 1);
    // The command is changed here because the strategist's talk and the final choice of action
    // both depend on it.
    m_command = CMD_ENVOY;
    choice.envoy = m_envoys.GetAt(0);
    choice.force = m_partners.GetAt(0);
    terms = GetMissionTerms(choice.force);
  } else {
    return nullptr;
  }
  // Stored before the consultation, since both strategist methods read these members. The action
  // is built from them afterwards.
  m_envoy = choice.envoy;
  m_partner = choice.force;
  ConsultPlayerStrategist(choice, m_envoys, m_partners);
  // A friendly mission carries only the gold; the period in the terms is left unused.
  if (m_command == CMD_ENVOY) return new CShishaAction(this, GetBushou(), m_envoy, m_partner, terms.gold);
  return new CDoumeiAction(this, GetBushou(), m_envoy, m_partner, terms.gold, terms.period);
}

int CDiplomacyPlan::AskStrategistToPickActor(CBushou* s, CPlanChoice& /*choice*/, const CBushouList& actors) {
  CBushou* a = GetBushou();
  CBushou* r = IsValidKunshu(m_partner) ? ValidOrNone(m_partner->GetRulerBushou()) : NoneBushou();
  // The two missions differ in the opening line and in the ruler's reply. The reply is built by a
  // function that captures nothing and gets the plan as an argument, hence the cast back to this
  // class.
  if (m_command == CMD_ALLIANCE) {
    return PickActorWithStrategist(s, actors, m_envoy, FormatWorldMessage(25055, {a, s, r}),
                                   [](CActionPlan& plan, CBushou* pick) {
                                     auto& p = static_cast<CDiplomacyPlan&>(plan);
                                     return FormatWorldMessage(25079, {p.GetBushou(), p.GetForceGunshi(), pick,
                                                                       p.ProposedEnvoy()});
                                   });
  }
  return PickActorWithStrategist(s, actors, m_envoy, FormatWorldMessage(25054, {a, s, r}),
                                 [](CActionPlan& plan, CBushou* pick) {
                                   auto& p = static_cast<CDiplomacyPlan&>(plan);
                                   return FormatWorldMessageEx(25064, {GetCommandDef(CMD_ENVOY).name}, {},
                                                               {p.GetBushou(), p.GetForceGunshi(), pick,
                                                                p.ProposedEnvoy()});
                                 });
}

// Returns 0 when three choices cannot be made, 2 when the strategist picks the ruler's partner and
// 1 when he picks another. The pick is only spoken of; m_partner stays as it was.
int CDiplomacyPlan::AskStrategistToPickTarget(CBushou* s, CPlanChoice& /*choice*/, const CGameObjectList& targets) {
  CKunshuList three(50);
  if (!IsValidKunshu(m_partner) || !MakeThreeChoices(three, targets, m_partner)) return 0;
  CBushou* a = GetBushou();
  ShowBushouSpeech(a, FormatWorldMessage(25090, {a, s}));
  CKunshu* pick = ChooseKunshuFromList(three, FormatWorldMessage(25091));
  ShowBushouSpeech(s, FormatWorldMessage(25092, {s, a, pick}));
  if (pick == m_partner) {
    ShowBushouSpeech(a, FormatWorldMessage(25093, {a, s, pick}));
    return 2;
  }
  ShowBushouSpeech(a, FormatWorldMessage(25094, {a, s, pick, m_partner, ValidOrNone(a->GetKunshu())}));
  return 1;
}

// ---- the court ----

int CourtGiftFor(int cityGold) { return std::min(std::max(cityGold / 10000 * 1000, 1000), 10000); }

CCourtPlan::CCourtPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_COURT, officer) {}

bool CCourtPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(6, 2)) return false;
  CKunshu* f = GetBushou()->GetKunshu();
  CToshi* home = GetRulerCity();
  // A force that already has the top rank gains no mission here. The ruler's own city needs 5000
  // gold, a separate test from the 11000 asked of the envoy's city below.
  if (!IsValidKunshu(f) || f->HasTopRank() || !IsValidToshi(home) || home->GetGold() < 5000) return false;
  CollectRegionEnvoys(m_envoys, GetBushou(), GetParticipantCost(), 11000, 60, 110);
  RemoveDislikedBushou(m_envoys);
  return !m_envoys.IsEmpty();
}

CTask* CCourtPlan::MakeAction() {
  if (m_envoys.IsEmpty()) return nullptr;
  m_envoys.Sort0(&PoliticsKey, 0);
  // Draws among the three best in politics, or among fewer if the list is shorter. The empty test
  // above keeps the range of the draw at 1 or more.
  m_envoy = m_envoys.GetAt(Random(std::min(m_envoys.GetCount(), 3), 0));
  // The gift is based on the envoy's city. The whole division comes first, so 25700 gold gives 2 *
  // 1000 = 2000. The result is held between 1000 and 10000, the top being reached at 100000 gold.
  const int gold = CourtGiftFor(m_envoy->GetToshi()->GetGold());
  CMissionChoice choice;
  // This mission goes to no force, so only the envoy is filled in and the strategist is asked
  // about envoys alone.
  choice.AddActor(m_envoy);
  ConsultPlayerStrategistOnActors(choice, m_envoys);
  return new CChouteiAction(this, GetBushou(), m_envoy, gold);
}

int CCourtPlan::AskStrategistToPickActor(CBushou* s, CPlanChoice& /*choice*/, const CBushouList& actors) {
  CBushou* a = GetBushou();
  return PickActorWithStrategist(s, actors, m_envoy, FormatWorldMessage(25056, {a, s}),
                                 [](CActionPlan& plan, CBushou* pick) {
                                   auto& p = static_cast<CCourtPlan&>(plan);
                                   return FormatWorldMessage(25081, {p.GetBushou(), p.GetForceGunshi(), pick,
                                                                     p.ProposedEnvoy()});
                                 });
}

// ---- breaking an alliance ----

CBreakAlliancePlan::CBreakAlliancePlan(CTask* parent, CBushou* officer)
    : CActionPlan(parent, CMD_BREAK_TREATY, officer) {}

bool CBreakAlliancePlan::Start() {
  // A marked force does not break alliances; the demand for surrender has the opposite condition.
  if (!CActionPlan::Start() || !PlanGate(8, 2) || IsForceMarked()) return false;
  CKunshu* f = GetBushou()->GetKunshu();
  if (!IsValidKunshu(f)) return false;
  // The allies of his force whose alliance has run 13 to 60 months and whose
  // friendship has sunk to 0..5.
  CKunshuList others(50), allied(50), lasting(50);
  CollectOtherForces(others, f);
  // Each filter carries this force as the point of view, and the two ranges add their bounds.
  CFilterArg ally(f), months(f, 13, 60), friendship(f, 0, 5);
  // The three filters run one after the other, each on the result of the one before, so a force
  // must pass them all to reach m_forces.
  allied.CopyIf(others, &KunshuIsAlliedWith, ally, 0);
  lasting.CopyIf(allied, &KunshuAlliancePeriodInRange, months, 0);
  if (!m_forces.CopyIf(lasting, &KunshuFriendshipInRange, friendship, 0)) return false;
  // These bounds are the lowest and highest int, 0x80000000 turning negative when converted, so
  // politics does not matter here. The gold minimum of 0 likewise asks for no wealth.
  CollectRegionEnvoys(m_envoys, GetBushou(), GetParticipantCost(), 0, 0x80000000, 0x7FFFFFFF);
  RemoveDislikedBushou(m_envoys);
  return !m_envoys.IsEmpty();
}

CTask* CBreakAlliancePlan::MakeAction() {
  if (m_forces.IsEmpty() || m_envoys.IsEmpty()) return nullptr;
  // Ascending order puts the least liked ally first, so he is the one dropped.
  m_forces.Sort1(&FriendshipKey, reinterpret_cast<ListArg>(GetBushou()->GetKunshu()), 1);
  // Also ascending: the envoy with the lowest ability total is sent, as this mission weighs no
  // chance of success.
  m_envoys.Sort0(&AbilitySumKey, 1);
  return new CKiyakuAction(this, GetBushou(), m_envoys.GetAt(0), m_forces.GetAt(0));
}

// ---- demanding surrender ----

CSurrenderDemandPlan::CSurrenderDemandPlan(CTask* parent, CBushou* officer)
    : CActionPlan(parent, CMD_DEMAND_SURRENDER, officer) {}

bool CSurrenderDemandPlan::Start() {
  // Only a marked force demands surrender.
  if (!CActionPlan::Start() || !PlanGate(6, 3) || !IsForceMarked()) return false;
  CKunshu* f = GetBushou()->GetKunshu();
  if (!IsValidKunshu(f)) return false;
  const int own = GetForceSoldierTotal(f);
  CKunshuList others(50);
  CollectOtherForces(others, f);
  m_forces.RemoveAll();
  for (CGameObject* o : others) {
    auto* k = static_cast<CKunshu*>(o);
    // The other force must be a neighbour and have strictly fewer soldiers; equal strength is not
    // enough.
    if (Borders(f, k) && GetForceSoldierTotal(k) < own) m_forces.AddTail(k);
  }
  if (m_forces.IsEmpty()) return false;
  CollectRegionEnvoys(m_envoys, GetBushou(), GetParticipantCost(), 0, 60, 110);
  RemoveDislikedBushou(m_envoys);
  return !m_envoys.IsEmpty();
}

int CSurrenderDemandPlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors,
                                                 CGameObject* target) {
  auto* k = static_cast<CKunshu*>(target);
  CKunshu* f = GetBushou()->GetKunshu();
  return KeepLikely(out, actors,
                    [&](CBushou* envoy) { return SurrenderChance(envoy, k, f, k->GetRulerBushou()); });
}

CTask* CSurrenderDemandPlan::MakeAction() {
  CMissionChoice choice;
  if (!ChooseForTargets(choice, m_envoys, m_forces, 1)) return nullptr;
  // A last draw at friendship plus 10 percent: friendship 40 goes ahead half the time, and
  // friendship 0 one time in ten. It is made after the choice, so it depends on the force actually
  // picked.
  if (!Chance(GetBushou()->GetKunshu()->GetFriendship(choice.force) + 10, 0)) return nullptr;
  return new CKankokuAction(this, GetBushou(), choice.envoy, choice.force);
}

// ---- joint attacks ----

CJointAttackPlan::CJointAttackPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_JOINT_ATTACK, officer) {}

// A player's force is offered a random amount on top of 1000, so repeated calls can differ; any
// other ally is always offered exactly 1000.
int CJointAttackPlan::DrawOffer(CKunshu* ally) const {
  return 1000 + (IsValidKunshu(ally) && ally->IsPlayer() ? Random(1000, 0) : 0);
}

bool CJointAttackPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(8, 1)) return false;
  CKunshu* f = GetBushou()->GetKunshu();
  if (!IsValidKunshu(f)) return false;
  // A force that already has both an attack target and a partner for it does not arrange another.
  if (IsValidToshi(f->GetAttackTarget()) && IsValidKunshu(f->GetJointKunshu())) return false;
  // An unmarked force goes on only half the time; a marked one skips the draw.
  if (!IsForceMarked() && !Chance(50, 0)) return false;
  CKunshuList others(50);
  CollectOtherForces(others, f);
  m_forces.RemoveAll();
  for (CGameObject* o : others)
    if (f->GetAlliancePeriod(static_cast<CKunshu*>(o)) > 0) m_forces.AddTail(o);
  if (m_forces.IsEmpty()) return false;
  CGameData* d = Data();
  CToshiList cities(100);
  for (CGameObject* o : m_forces) {
    auto* ally = static_cast<CKunshu*>(o);
    for (int i = 0; d && i < kToshiCount; ++i) {
      CToshi* t = d->GetToshi(i);
      // Cities without a valid owner and those friendly to this force cannot be targets.
      if (!IsValidToshi(t) || !IsValidKunshu(t->GetKunshu()) || t->IsFriendlyToKunshu(f)) continue;
      bool byOwn = false, byAlly = false;
      // A city has six neighbour slots and some may be empty. It qualifies when at least one
      // neighbour belongs to this force and at least one to the ally.
      for (int s = 0; s < 6; ++s) {
        CToshi* n = t->GetNeighbour(s);
        if (!IsValidToshi(n)) continue;
        byOwn = byOwn || n->GetKunshu() == f;
        byAlly = byAlly || n->GetKunshu() == ally;
      }
      if (byOwn && byAlly) cities.AddTail(t);
    }
  }
  // Ascending, so the city with the weakest estimated defence becomes the target.
  cities.Sort0(&DefenceKey, 1);
  if (cities.IsEmpty()) return false;
  m_target = cities.GetAt(0);
  m_envoys.RemoveAll();
  CBushouList region(50);
  CollectRegionEnvoys(region, GetBushou(), GetParticipantCost(), 6000, 60, 110);
  for (CGameObject* o : region) {
    const CToshi* t = static_cast<CBushou*>(o)->GetToshi();
    // The envoy's city must average at least 20 percent over development and commerce: 30 and 10
    // pass, 25 and 14 give 19 and fail.
    if ((GetDevelopmentPercent(t) + GetCommercePercent(t)) / 2 >= 20) m_envoys.AddTail(o);
  }
  RemoveDislikedBushou(m_envoys);
  return !m_envoys.IsEmpty();
}

int CJointAttackPlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors,
                                             CGameObject* target) {
  auto* ally = static_cast<CKunshu*>(target);
  // Drawn once for the ally, so the envoys are compared on the same amount.
  const int offer = DrawOffer(ally);
  CKunshu* f = GetBushou()->GetKunshu();
  return KeepLikely(out, actors, [&](CBushou* envoy) {
    return JointAttackChance(envoy, ally, m_target, offer, f, ally->GetRulerBushou());
  });
}

CTask* CJointAttackPlan::MakeAction() {
  // The target is needed both for weighing the envoys and for the action, so it is tested before
  // any choice is made.
  if (!IsValidToshi(m_target)) return nullptr;
  CMissionChoice choice;
  if (!ChooseForTargets(choice, m_envoys, m_forces, 1)) return nullptr;
  return new CKyoudouAction(this, GetBushou(), choice.envoy, choice.force, m_target, DrawOffer(choice.force));
}

// ---- moving officers and stocks ----

namespace {
// How far an officer leans to administration: politics 80 and war 50 give 110, while politics 40
// and war 90 give 0 instead of a negative number.
int PolicyLean(const CBushou* b) { return std::max(2 * b->GetPolitics() - b->GetWar(), 0); }
int FrontierMoverKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  // War counts in full, intelligence by half and each grade for 5: intelligence 70, war 85 and
  // grade 3 give 35 + 85 + 15 = 135.
  return b->GetIntelligence() / 2 + b->GetWar() + 5 * b->GetGrade();
}
int InteriorMoverKey(ListArg* block) { return PolicyLean(ListElement<CBushou>(block)); }
int BalanceKey(ListArg* block) {
  // Sort1 passes the plan itself in the second slot, because the balance depends on the plan's
  // participant cost.
  return reinterpret_cast<CRulerMovePlan*>(block[1])->GetBalance(ListElement<CToshi>(block));
}
}  // namespace

CRulerMovePlan::CRulerMovePlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_MOVE, officer) {}

// Officers present less the city's share: 8 present with a share of 5 give 3, and with a share of
// 10 give -2. A city where nobody can act counts as balanced, so it is neither drawn from nor
// filled.
int CRulerMovePlan::GetBalance(const CToshi* city) const {
  if (!IsValidToshi(city)) return 0;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  // Those who can still act this month: enough action points and not
  // locked by a command already given.
  int able = 0;
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetActionPoints() >= GetParticipantCost() && !b->IsActionLocked()) ++able;
  }
  if (serving.IsEmpty() || able == 0) return 0;
  // All serving officers are counted, not just the able ones; those only decide whether the city
  // takes part at all.
  return serving.GetCount() - CityPlanWord::GetShare(city->GetPolicyWord());
}

bool CRulerMovePlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(3, 1)) return false;
  CKunshu* f = GetBushou()->GetKunshu();
  if (!IsValidKunshu(f)) return false;
  CToshiList cities(10);
  f->GetToshiList(cities);
  m_surplus.RemoveAll();
  m_deficit.RemoveAll();
  for (CGameObject* o : cities) {
    const int b = GetBalance(static_cast<CToshi*>(o));
    // A balance of 0 puts the city in neither list.
    if (b >= 1) m_surplus.AddTail(o);
    if (b < 0) m_deficit.AddTail(o);
  }
  if (m_surplus.IsEmpty() || m_deficit.IsEmpty()) return false;
  // The totals are taken once here and reused for each transfer of this plan. The share sum is
  // raised to at least 1 so that it cannot be zero.
  GetForceResourceTotals(m_totals, m_shareSum);
  m_shareSum = std::max(m_shareSum, 1);
  return true;
}

CTask* CRulerMovePlan::MakeAction() {
  if (m_surplus.IsEmpty() || m_deficit.IsEmpty()) return nullptr;
  // The sorts are repeated on each call because earlier transfers may have changed the balances.
  // The largest surplus and the deepest deficit come first.
  m_surplus.Sort1(&BalanceKey, reinterpret_cast<ListArg>(this), 0);
  m_deficit.Sort1(&BalanceKey, reinterpret_cast<ListArg>(this), 1);
  CToshi* q = m_surplus.GetAt(0);
  CToshi* p = m_deficit.GetAt(0);
  const bool sourceFrontier = IsBorderCity(q);
  CBushouList serving(50), movers(50);
  q->GetServingBushou(serving);
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetActionPoints() < GetParticipantCost() || b->IsActionLocked()) continue;
    // Only the strategist and ordinary officers are moved; governors and rulers stay where they
    // are.
    if (b->GetStatus() != STATUS_GUNSHI && b->GetStatus() != STATUS_IPPAN) continue;
    // A city away from the border keeps its administrators: politics 90 and war 70 lean 110, so
    // that man stays. A border city lets such men go.
    if (!sourceFrontier && PolicyLean(b) >= 101) continue;
    movers.AddTail(b);
  }
  RemoveDislikedBushou(movers);
  if (movers.IsEmpty()) return nullptr;
  // The receiving city decides the order: fighters first for the border, administrators first
  // elsewhere.
  movers.Sort0(IsBorderCity(p) ? &FrontierMoverKey : &InteriorMoverKey, 0);
  const int balanceQ = GetBalance(q), balanceP = GetBalance(p);
  // Takes no more than the source can spare or the other city lacks: balances 3 and -2 move two
  // officers, or fewer if too few are free.
  const int n = std::min(balanceQ, -balanceP);
  CBushouList moving(50);
  for (int i = 0; i < n && i < movers.GetCount(); ++i) moving.AddTail(movers.GetAt(i));
  if (moving.IsEmpty()) return nullptr;

  ResourceTriple shareQ, shareP, haveQ, haveP, surplus, need, cargo;
  GetCityResourceShare(shareQ, q, m_totals, m_shareSum);
  GetCityResourceShare(shareP, p, m_totals, m_shareSum);
  haveQ.ReadFromCity(q);
  haveP.ReadFromCity(p);
  surplus.SetDifference(haveQ, shareQ);
  need.SetDifference(shareP, haveP);
  // Sends the smaller of the spare and the lacking amounts. If one city has 9000 against a share
  // of 5000 and the other 1000 against 4000, the figures are 4000 and 3000, and 3000 goes.
  cargo.SetMin(surplus, need);
  // The side whose whole difference this transfer covers is done with, even
  // when fewer officers could go than were asked for; so every transfer
  // uses up a city and the walk ends.
  if (n >= balanceQ) m_surplus.Remove(q);
  // With balances 3 and -2, n is 2: the receiving city leaves its list and the source stays for
  // another transfer.
  if (n >= -balanceP) m_deficit.Remove(p);
  return new CIdouAction(this, GetBushou(), moving, p, cargo);
}

// Returns 1 while both lists still hold a city, meaning another pair can be served, and 0 once
// either is used up.
int CRulerMovePlan::AfterAction() {
  return !m_surplus.IsEmpty() && !m_deficit.IsEmpty() ? 1 : 0;
}

std::span<const PlanEntry> RulerPlans() {
  // Static because the returned span refers to the array after the call ends.
  static constexpr PlanEntry kPlans[] = {
      {STRATEGY_KUNSHU, CMD_MOVE, &MakePlanOf<CRulerMovePlan>},
      {STRATEGY_KUNSHU, CMD_AI_DIPLOMACY, &MakePlanOf<CDiplomacyPlan>},
      {STRATEGY_KUNSHU, CMD_COURT, &MakePlanOf<CCourtPlan>},
      {STRATEGY_KUNSHU, CMD_BREAK_TREATY, &MakePlanOf<CBreakAlliancePlan>},
      {STRATEGY_KUNSHU, CMD_DEMAND_SURRENDER, &MakePlanOf<CSurrenderDemandPlan>},
      {STRATEGY_KUNSHU, CMD_JOINT_ATTACK, &MakePlanOf<CJointAttackPlan>},
  };
  return kPlans;
}
