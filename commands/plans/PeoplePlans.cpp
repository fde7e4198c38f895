/*
 * Pairs one of the computer's officers with a person or city to work on, for stratagems,
 * recruiting, searching and enticing. Start decides whether the plan is possible at all and fills
 * m_actors, along with m_targets or the target city where the plan needs them. MakeAction then
 * settles on an actor, lets the strategist be consulted except when enticing, and wraps the result
 * in the action to carry out. CollectActorsForTarget does the ranking for every plan here, and the
 * plans steer it by overriding ChanceAgainst. MakeAction works from what Start left behind, so it
 * must follow a Start that returned true.
 */
#include "commands/plans/PeoplePlans.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/actions/PersonnelActions.h"
#include "commands/actions/StratagemActions.h"
#include "commands/plans/CityPlans.h"
#include "engine/Random.h"
#include "turn/CommandAction.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Holds the pair while choosing or consulting. The target stays a plain game object because it may
// be an officer or a city.
class CPeopleChoice : public CPlanChoice {
 public:
  // A later call replaces the earlier actor, so the choice holds one at most.
  void AddActor(CGameObject* actor) override { this->actor = static_cast<CBushou*>(actor); }
  void SetTarget(CGameObject* target) override { this->target = target; }
  CBushou* actor = nullptr;
  CGameObject* target = nullptr;
};

int IntelligenceOf(const CBushou* b) { return b->GetIntelligence(); }
int CharismaOf(const CBushou* b) { return b->GetCharisma(); }

// Having exactly the cost in action points is enough.
bool CanAct(const CBushou* b, int cost) {
  return IsValidBushou(b) && b->IsStatusIn(0x0F) && b->GetActionPoints() >= cost && !b->IsActionLocked();
}

// Officers who may be worked on: in office under a ruler, not too loyal.
void CollectWavering(CBushouList& out, const CBushouList& from) {
  // Both ends count: loyalty 0 and 90 are taken, 91 and negative values are not. The list is added
  // to without being emptied, so callers clear it first.
  for (CGameObject* o : from) {
    auto* b = static_cast<CBushou*>(o);
    if (b->IsStatusIn(0x0E) && b->GetLoyalty() >= 0 && b->GetLoyalty() <= 90) out.AddTail(b);
  }
}

}  // namespace

CPeoplePlan::CPeoplePlan(CTask* parent, int index, CBushou* officer) : CActionPlan(parent, index, officer) {}

// Both bounds are inclusive, and the order of the list is kept. The survivors go into a second
// list first, so m_actors is not changed while it is being walked.
void CPeoplePlan::KeepAbleActors(int (*ability)(const CBushou*), int low, int high) {
  CBushouList kept(50);
  for (CGameObject* o : m_actors) {
    auto* b = static_cast<CBushou*>(o);
    const int v = ability(b);
    if (CanAct(b, GetParticipantCost()) && v >= low && v <= high) kept.AddTail(b);
  }
  m_actors.Assign(kept);
}

// Ranks the actors by their chance, best first, and returns 1 if anyone is left or 0 if not. With
// a lowest chance of 50, chances of 70, 45, 90 and 70 come out as 90, 70, 70.
int CPeoplePlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) {
  out.RemoveAll();
  std::vector<std::pair<int, CGameObject*>> ranked;
  for (CGameObject* o : actors) {
    const int c = ChanceAgainst(static_cast<CBushou*>(o), target);
    // An actor who cannot act on the target reports -1 and drops out here, as does a chance above
    // 100.
    if (c >= GetLowestChance() && c <= 100) ranked.emplace_back(c, o);
  }
  // The stable sort leaves actors of equal chance in the order they were listed.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& r : ranked) out.AddTail(r.second);
  return out.IsEmpty() ? 0 : 1;
}

// Writes m_actor and m_target only on success; after a false return they still hold their former
// values.
bool CPeoplePlan::Choose(const CGameObjectList& targets) {
  CPeopleChoice choice;
  if (!ChooseForTargets(choice, m_actors, targets, 1) || !IsValidBushou(choice.actor)) return false;
  m_actor = choice.actor;
  m_target = choice.target;
  return true;
}

namespace {
// Plain function that can be handed over as a pointer and leads back to the plan's own wording.
// The cast holds because AskStrategistToPickActor passes it from a CPeoplePlan. The null
// strategist does no harm, since the overrides here read m_strategist instead.
CString OtherChoiceOf(CActionPlan& plan, CBushou* pick) {
  auto& p = static_cast<CPeoplePlan&>(plan);
  return p.OtherChoiceText(nullptr, pick);
}
}  // namespace

int CPeoplePlan::AskStrategistToPickActor(CBushou* s, CPlanChoice& /*choice*/, const CBushouList& actors) {
  if (!IsValidBushou(m_actor)) return 0;
  // Must be set before the call below, because OtherChoiceText takes the strategist from this
  // member. ProposalText likewise needs the actor already settled.
  m_strategist = s;
  return PickActorWithStrategist(s, actors, m_actor, ProposalText(s), &OtherChoiceOf);
}

// ---- stratagems ----

CStratagemPlan::CStratagemPlan(CTask* parent, int index, CBushou* officer) : CPeoplePlan(parent, index, officer) {}
// The four stratagems differ only in their command index, on which CStratagemPlan branches for
// targets, chance, action and words.
CWinOverPlan::CWinOverPlan(CTask* parent, CBushou* officer) : CStratagemPlan(parent, CMD_WIN_OVER, officer) {}
CRumorPlan::CRumorPlan(CTask* parent, CBushou* officer) : CStratagemPlan(parent, CMD_RUMOR, officer) {}
CAmbushPlan::CAmbushPlan(CTask* parent, CBushou* officer) : CStratagemPlan(parent, CMD_AMBUSH, officer) {}
CSabotagePlan::CSabotagePlan(CTask* parent, CBushou* officer) : CStratagemPlan(parent, CMD_SABOTAGE, officer) {}

// Decides what kind of object m_target is: an officer for these two commands, the city itself for
// rumour and sabotage. The casts in ChanceAgainst and MakeAction rely on it.
bool CStratagemPlan::AgainstOfficers() const {
  return GetCommandIndex() == CMD_WIN_OVER || GetCommandIndex() == CMD_AMBUSH;
}

bool CStratagemPlan::Start() {
  if (!CPeoplePlan::Start() || !PlanGate(6, 2)) return false;
  CToshi* city = GetBushou()->GetToshi();
  // A city not set against another has no stratagem to play.
  m_city = city->GetDelegationTarget();
  if (!IsValidToshi(m_city)) return false;
  city->GetServingBushou(m_actors);
  // The actors come from the officer's own city and need an intelligence of 50 to 110.
  KeepAbleActors(&IntelligenceOf, 50, 110);
  RemoveDislikedBushou(m_actors);
  if (m_actors.IsEmpty()) return false;
  // Rumour and sabotage aim at the city, so they need no officers to be found there.
  if (!AgainstOfficers()) return true;
  CBushouList there(50);
  m_city->GetServingBushou(there);
  m_targets.RemoveAll();
  CollectWavering(m_targets, there);
  return !m_targets.IsEmpty();
}

// The casts are valid only while MakeAction offers cities for sabotage and rumour and officers for
// the other two.
int CStratagemPlan::ChanceAgainst(CBushou* actor, CGameObject* target) {
  switch (GetCommandIndex()) {
    case CMD_SABOTAGE:
      return SabotageChance(actor, static_cast<CToshi*>(target));
    case CMD_RUMOR:
      // The plan weighs the rumour as a strategist reckons it beforehand:
      // the ruler of the city counts among its defenders.
      return RumorChance(actor, static_cast<CToshi*>(target), true);
    case CMD_AMBUSH:
      return AmbushChance(actor, static_cast<CBushou*>(target));
    default:
      return WinOverChance(actor, static_cast<CBushou*>(target));
  }
}

CTask* CStratagemPlan::MakeAction() {
  if (AgainstOfficers()) {
    if (!Choose(m_targets)) return nullptr;
  } else {
    // The city is wrapped in a list of one so that Choose can serve both kinds of target.
    CToshiList one(10);
    one.AddTail(m_city);
    if (!Choose(one)) return nullptr;
  }
  // Carries the settled pair into the consultation. The actions below are built from m_actor and
  // m_target, not from this local copy.
  CPeopleChoice choice;
  choice.actor = m_actor;
  choice.target = m_target;
  if (AgainstOfficers())
    ConsultPlayerStrategist(choice, m_actors, m_targets);
  else
    ConsultPlayerStrategistOnActors(choice, m_actors);
  CBushou* a = GetBushou();
  switch (GetCommandIndex()) {
    case CMD_SABOTAGE:
      return new CHakaiAction(this, a, m_actor, m_city);
    case CMD_RUMOR:
      return new CRyuugenAction(this, a, m_actor, m_city);
    case CMD_AMBUSH:
      return new CMaifukuAction(this, a, m_actor, static_cast<CBushou*>(m_target));
    default:
      return new CRourakuAction(this, a, m_actor, static_cast<CBushou*>(m_target));
  }
}

CString CStratagemPlan::ProposalText(CBushou* s) {
  CBushou* a = GetBushou();
  if (AgainstOfficers())
    return FormatWorldMessageEx(25057, {GetName()}, {}, {a, s, m_city, m_target});
  return FormatWorldMessageEx(25058, {GetName()}, {}, {a, s, m_city});
}

// Winning over has a message of its own that also names the target; the other stratagems share one
// that takes the command's name.
CString CStratagemPlan::OtherChoiceText(CBushou* /*s*/, CBushou* pick) {
  CBushou* a = GetBushou();
  if (GetCommandIndex() == CMD_WIN_OVER) return FormatWorldMessage(25083, {a, m_strategist, pick, m_actor, m_target});
  return FormatWorldMessageEx(25069, {GetName()}, {}, {a, m_strategist, pick, m_actor});
}

// ---- 錄用 ----

CRecruitPlan::CRecruitPlan(CTask* parent, CBushou* officer) : CPeoplePlan(parent, CMD_RECRUIT, officer) {}

bool CRecruitPlan::Start() {
  if (!CPeoplePlan::Start() || !PlanGate(3, 2)) return false;
  CBushou* a = GetBushou();
  CToshiList region(10), holding(10);
  GetRegionCities(region, a->GetToshi());
  m_targets.RemoveAll();
  for (CGameObject* o : region) {
    auto* city = static_cast<CToshi*>(o);
    CBushouList free(50);
    // A city without free officers adds neither targets nor actors. ChanceAgainst demands that
    // both stand in the same city, so its officers could recruit no one.
    if (city->GetZaiyaBushou(free) == 0) continue;
    holding.AddTail(city);
    for (CGameObject* b : free) m_targets.AddTail(b);
  }
  if (m_targets.IsEmpty()) return false;
  m_actors.RemoveAll();
  for (CGameObject* o : holding) {
    CBushouList serving(50);
    static_cast<CToshi*>(o)->GetServingBushou(serving);
    for (CGameObject* b : serving) m_actors.AddTail(b);
  }
  KeepAbleActors(&CharismaOf, 40, 100);
  RemoveDislikedBushou(m_actors);
  return !m_actors.IsEmpty();
}

// The -1 lies below this plan's lowest chance of 20, so CollectActorsForTarget discards the pair.
int CRecruitPlan::ChanceAgainst(CBushou* actor, CGameObject* target) {
  auto* t = static_cast<CBushou*>(target);
  // Only those who stand in the free officer's own city can call on him.
  if (actor->GetToshi() != t->GetToshi()) return -1;
  return GetRecruitChance(actor, t);
}

CTask* CRecruitPlan::MakeAction() {
  if (!Choose(m_targets)) return nullptr;
  CPeopleChoice choice;
  choice.actor = m_actor;
  choice.target = m_target;
  ConsultPlayerStrategist(choice, m_actors, m_targets);
  CBushou* a = GetBushou();
  auto* target = static_cast<CBushou*>(m_target);
  // An officer whose status lets him execute the command acts in his own name; otherwise the
  // commander for it is passed along as well.
  if (IsStatusInMask(a, GetExecutorMask())) return new CRokuyouAction(this, a, m_actor, target);
  return new CRokuyouAction(this, a, GetCommander(CMD_RECRUIT), m_actor, target);
}

CString CRecruitPlan::ProposalText(CBushou* s) {
  auto* t = static_cast<CBushou*>(m_target);
  CKunshu* k = t->GetKunshu();
  // A target without a valid force gets the none officer as ruler, so the message still has
  // something to fill the place.
  CBushou* ruler = IsValidKunshu(k) ? k->GetRuler() : NoneBushou();
  return FormatWorldMessage(25052, {GetBushou(), s, t, ruler, t->GetToshi()});
}

CString CRecruitPlan::OtherChoiceText(CBushou* /*s*/, CBushou* pick) {
  return FormatWorldMessageEx(25075, {GetName()}, {}, {GetBushou(), m_strategist, pick, m_actor, m_target});
}

// ---- 搜索 ----

CSearchPlan::CSearchPlan(CTask* parent, CBushou* officer) : CPeoplePlan(parent, CMD_SEARCH, officer) {}

bool CSearchPlan::Start() {
  if (!CPeoplePlan::Start() || !PlanGate(3, 2)) return false;
  CBushou* a = GetBushou();
  // With values shown, his politics is the chance of knowing where to look; otherwise the chance
  // is 100.
  const int c = IsValuesShown() ? a->GetPolitics() : 100;
  const bool knowing = Chance(c, 0) != 0;
  CToshiList region(10);
  GetRegionCities(region, a->GetToshi());
  m_actors.RemoveAll();
  for (CGameObject* o : region) {
    auto* city = static_cast<CToshi*>(o);
    CBushouList all(50);
    city->GetAllBushou(all);
    bool hidden = false;
    for (CGameObject* b : all) hidden = hidden || static_cast<CBushou*>(b)->GetStatus() == STATUS_UNDISCOVERED;
    // When he knows, cities with no undiscovered officer are passed over, and the plan fails if
    // that leaves no actors. When he does not, every city of the region supplies actors, even one
    // with nobody to find.
    if (knowing && !hidden) continue;
    CBushouList serving(50);
    city->GetServingBushou(serving);
    for (CGameObject* b : serving) m_actors.AddTail(b);
  }
  // The wide range lets any charisma from 0 up pass, so this call serves to check status, points
  // and lock.
  KeepAbleActors(&CharismaOf, 0, 0x7FFF);
  RemoveDislikedBushou(m_actors);
  return !m_actors.IsEmpty();
}

// Charisma stands in for a chance, so the ranking still drops anyone below the default lowest
// chance of 50.
int CSearchPlan::ChanceAgainst(CBushou* actor, CGameObject* /*target*/) { return actor->GetCharisma(); }

CTask* CSearchPlan::MakeAction() {
  CPeopleChoice choice;
  // The officer's own city is only a nominal target, as ChanceAgainst ignores it; m_target stays
  // unset.
  if (!ChooseForTarget(choice, m_actors, GetBushou()->GetToshi(), 1) || !IsValidBushou(choice.actor)) return nullptr;
  m_actor = choice.actor;
  ConsultPlayerStrategistOnActors(choice, m_actors);
  CBushou* a = GetBushou();
  if (IsStatusInMask(a, GetExecutorMask())) return new CSousakuAction(this, a, m_actor);
  return new CSousakuAction(this, a, GetCommander(CMD_SEARCH), m_actor);
}

CString CSearchPlan::ProposalText(CBushou* s) {
  CBushou* a = GetBushou();
  return FormatWorldMessageEx(25051, {GetName()}, {}, {a, s, a->GetToshi()});
}

CString CSearchPlan::OtherChoiceText(CBushou* /*s*/, CBushou* pick) {
  return FormatWorldMessageEx(25073, {GetName()}, {}, {GetBushou(), m_strategist, pick, m_actor});
}

// ---- 拉攏 ----

CEnticePlan::CEnticePlan(CTask* parent, CBushou* officer) : CPeoplePlan(parent, CMD_AI_ENTICE, officer) {}

bool CEnticePlan::Start() {
  if (!CPeoplePlan::Start() || !PlanGate(3, 2) || !IsForceMarked()) return false;
  CBushou* a = GetBushou();
  CKunshu* force = a->GetKunshu();
  // The rival is read from the force's plan word. Without a valid force, or if the word names the
  // force itself, there is nobody to entice.
  CKunshu* rival = IsValidKunshu(force) ? ForcePlanWord::GetTargetKunshu(force->GetPlanWord()) : NoneKunshu();
  if (!IsValidKunshu(rival) || rival == force) return false;
  CollectCandidates(m_actors, a->GetToshi(), 1);
  KeepAbleActors(&CharismaOf, 40, 100);
  RemoveDislikedBushou(m_actors);
  CBushouList theirs(50);
  // Targets are drawn from the whole rival force, not from one city.
  rival->GetBushouList(theirs);
  m_targets.RemoveAll();
  CollectWavering(m_targets, theirs);
  return !m_actors.IsEmpty() && !m_targets.IsEmpty();
}

// Unlike recruiting, this does not ask that actor and target share a city.
int CEnticePlan::ChanceAgainst(CBushou* actor, CGameObject* target) {
  return GetRecruitChance(actor, static_cast<CBushou*>(target));
}

CTask* CEnticePlan::MakeAction() {
  if (!Choose(m_targets)) return nullptr;
  CBushou* a = GetBushou();
  auto* target = static_cast<CBushou*>(m_target);
  if (IsStatusInMask(a, GetExecutorMask())) return new CRokuyouAction(this, a, m_actor, target);
  // Enticing ends in a recruit action, so the commander is looked up under the recruit command.
  return new CRokuyouAction(this, a, GetCommander(CMD_RECRUIT), m_actor, target);
}

// ---- registration ----

std::span<const PlanEntry> PeoplePlans() {
  // Static storage keeps the table alive for the span returned to the caller.
  static constexpr PlanEntry kPlans[] = {
      {STRATEGY_FORCE, CMD_WIN_OVER, &MakePlanOf<CWinOverPlan>},
      {STRATEGY_FORCE, CMD_RUMOR, &MakePlanOf<CRumorPlan>},
      {STRATEGY_FORCE, CMD_AMBUSH, &MakePlanOf<CAmbushPlan>},
      {STRATEGY_FORCE, CMD_SABOTAGE, &MakePlanOf<CSabotagePlan>},
      {STRATEGY_FORCE, CMD_RECRUIT, &MakePlanOf<CRecruitPlan>},
      {STRATEGY_FORCE, CMD_SEARCH, &MakePlanOf<CSearchPlan>},
      {STRATEGY_FORCE, CMD_AI_ENTICE, &MakePlanOf<CEnticePlan>},
  };
  return kPlans;
}
