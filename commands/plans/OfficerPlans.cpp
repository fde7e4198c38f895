/*
 * Decides when single officers act for themselves: free ones look for a post, raise an army or
 * wander, serving ones move to the front or propose work, and governors may rebel. Check and Start
 * apply the conditions and roll the odds, and MakeAction then picks the target and builds the
 * action, or returns null where nothing suitable is found. The uprising and front-move plans fill
 * a list in Start that MakeAction depends on. Uprising and rebellion share the two helpers that
 * gather followers and keep the closest. OfficerPlans lists the classes by officer kind and
 * command.
 */
#include "commands/plans/OfficerPlans.h"

#include <algorithm>

#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/RebellionActions.h"
#include "commands/actions/ServiceActions.h"
#include "commands/plans/CityPlans.h"
#include "commands/plans/PersonalPlans.h"
#include "commands/player/DomesticCommands.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Officers of the scenario data who stay free whatever they are offered.
constexpr int kNeverInService[] = {233, 324, 329};

constexpr int kTendencyEasy = 0;     // goes where chance takes him
constexpr int kTendencySelfish = 6;  // 私欲型

// Gives the none officer for an invalid city, so callers test the result with IsValidBushou.
CBushou* GovernorOf(const CToshi* city) { return IsValidToshi(city) ? city->GetTaishu() : NoneBushou(); }

// Whether the city is headed (governor or ruler) by the officer.
bool IsHeadedBy(const CToshi* city, const CBushou* head) {
  // The head is tested first, so that an officer who dislikes nobody doesn't match cities whose
  // own governor is none.
  return IsValidBushou(head) && IsValidToshi(city) && (city->GetTaishu() == head || city->GetRuler() == head);
}

// The leader in block[1]: the listed officer's intimacy with him.
int IntimacyWithKey(ListArg* block) {
  // Works only with Sort1, which puts its extra argument in block[1]; the cast must match the type
  // passed there.
  return ListElement<CBushou>(block)->GetIntimacy(reinterpret_cast<CBushou*>(block[1]));
}
// Renown decides and fame breaks ties, as long as fame stays below 60000: renown 2 with fame 100
// gives 120100, ahead of renown 1 with fame 50000 at 110000.
int StandingKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return b->GetRenown() * 60000 + b->GetFame();
}
// The city of block[1]: the distance from there.
int DistanceKey(ListArg* block) {
  return reinterpret_cast<CToshi*>(block[1])->GetDistanceTo(ListElement<CToshi>(block));
}
int PopulationKey(ListArg* block) { return ListElement<CToshi>(block)->GetPopulation(); }
// The bonus puts an unowned city ahead of any owned one with fewer than 3000000 people.
int SelfishPopulationKey(ListArg* block) {
  const CToshi* t = ListElement<CToshi>(block);
  return t->GetPopulation() + (t->IsUnowned() ? 3000000 : 0);
}
// How much a frontier city wants soldiers; the ruler's own city a tenth more.
int SoldierNeedKey(ListArg* block) {
  // Fewer soldiers give a higher key: 20000 soldiers make 2980000, or 3278000 in the ruler's city.
  // The tenth is large against usual garrisons, so the ruler's city leads unless it holds some
  // 270000 soldiers or more.
  const CToshi* t = ListElement<CToshi>(block);
  const int need = std::max(3000000 - t->GetSoldiers(), 0);
  CKunshu* owner = t->GetKunshu();
  const bool rulersCity = IsValidKunshu(owner) && IsValidBushou(owner->GetRuler()) && owner->GetRuler()->GetToshi() == t;
  return rulersCity ? need * 11 / 10 : need;
}
// The force in block[1]: how welcome the listed force would find a
// defector from it.
int DefectionScoreKey(ListArg* block) {
  // The colder the relations, the higher the score: friendship 20 gives 400. An ally scores 0, as
  // does a friendship of 100 or more.
  const CKunshu* own = reinterpret_cast<CKunshu*>(block[1]);
  const CKunshu* k = ListElement<CKunshu>(block);
  if (own->IsAllied(k)) return 0;
  return std::max(100 - own->GetFriendship(k), 0) * 5;
}

}  // namespace

// An invalid officer also counts as one who never seeks service, so callers needn't test him
// separately.
int NeverSeeksService(const CBushou* officer) {
  if (!IsValidBushou(officer)) return 1;
  return std::find(std::begin(kNeverInService), std::end(kNeverInService), officer->GetId()) !=
                 std::end(kNeverInService)
             ? 1
             : 0;
}

// Goes through every officer slot of the game, so it is worth calling only after the cheap tests.
// Without game data the list comes back empty.
int CollectFreeFollowers(CBushouList& out, CBushou* leader) {
  out.RemoveAll();
  CGameData* d = CCommandTreeProcess::Data();
  for (int i = 0; d && i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsFollowerCandidate(leader, b)) out.AddTail(b);
  }
  return out.GetCount();
}

// Reorders and shortens the caller's own list; pass a copy if the full one is still needed.
void KeepClosest(CBushouList& list, CBushou* leader, int n) {
  list.Sort1(&IntimacyWithKey, reinterpret_cast<ListArg>(leader), 0);
  list.Truncate(n);
}

// ---- 仕官 ----

CSeekServicePlan::CSeekServicePlan(CTask* parent, CBushou* officer)
    : CPersonalPlan(parent, CMD_ENTER_SERVICE, officer) {}

bool CSeekServicePlan::Check(int arg) {
  if (!CPersonalPlan::Check(arg) || !PlanGate(3, 1)) return false;
  CBushou* b = GetBushou();
  CToshi* city = b->GetToshi();
  CBushou* governor = GovernorOf(city);
  // Service is entered under the governor, so a city without one offers no post.
  if (!IsValidBushou(governor) || DislikesCityHead(city)) return false;
  if (NeverSeeksService(b) || b->GetAmbition() <= 0) return false;
  // Low duty lets ambition count for more. Intimacy 40, ambition 5 and duty 7 give (40 + 5 * 8) /
  // 2 = 40; from duty 15 up only half the intimacy remains.
  return Chance((b->GetIntimacy(governor) + b->GetAmbition() * std::max(15 - b->GetDuty(), 0)) / 2, 0);
}

CTask* CSeekServicePlan::MakeAction() { return new CShikanAction(this, GetBushou()); }

// ---- 起義 ----

CUprisingPlan::CUprisingPlan(CTask* parent, CBushou* officer) : CPersonalPlan(parent, CMD_RAISE_ARMY, officer) {}

// Only the free officer of highest standing in a city may rise there, which keeps several from
// doing so side by side. An empty list doesn't stop him.
bool CUprisingPlan::LeadsHisCity() const {
  CBushouList free(50);
  GetBushou()->GetToshi()->GetZaiyaBushou(free);
  if (free.IsEmpty()) return true;
  free.Sort0(&StandingKey, 0);
  return free.GetHead() == GetBushou();
}

bool CUprisingPlan::Start() {
  if (!CPersonalPlan::Start()) return false;
  CBushou* b = GetBushou();
  if (!b->GetToshi()->IsUnowned() || !PlanGate(6, 1)) return false;
  if (b->GetCharisma() < 70 || IsRecluse(b) || b->GetFame() < 3000) return false;
  const int n = CollectFreeFollowers(m_supporters, b);
  // At least four followers are needed. Four give 4 * 10 + 30 = 70, and seven already reach 100.
  if (n <= 3 || !Chance(n * 10 + 30, 0)) return false;
  return LeadsHisCity();
}

CTask* CUprisingPlan::MakeAction() {
  CBushouList followers(50);
  // Works on a copy, so the full list from Start stays as it was.
  followers.Assign(m_supporters);
  KeepClosest(followers, GetBushou(), kMaxFollowers);
  return new CKigiAction(this, GetBushou(), followers);
}

// ---- 流浪 ----

CWanderPlan::CWanderPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_WANDER, officer) {}

// Two tendencies have fixed odds. For the rest, closeness to the governor holds an officer back:
// intimacy 25 gives 35, and from 60 up it is 0. With no governor it is 30.
int CWanderPlan::GetWanderChance() const {
  const CBushou* b = GetBushou();
  switch (b->GetStrategyTendency()) {
    case kTendencyEasy:
      return 20;
    case kTendencySelfish:
      return 70;
    default:
      break;
  }
  CBushou* governor = GovernorOf(b->GetToshi());
  if (!IsValidBushou(governor)) return 30;
  return std::max(60 - std::min(b->GetIntimacy(governor), 100), 0);
}

bool CWanderPlan::Start() {
  if (!CActionPlan::Start()) return false;
  CBushou* b = GetBushou();
  // Under a head he cannot bear he leaves at once.
  if (DislikesCityHead(b->GetToshi())) return true;
  if (!PlanGate(6, 3)) return false;
  // A self-seeker stays where he is when the city has no owner, the kind SelfishPopulationKey
  // ranks first.
  if (b->GetStrategyTendency() == kTendencySelfish && b->GetToshi()->IsUnowned()) return false;
  return Chance(GetWanderChance(), 0);
}

CToshi* CWanderPlan::ChooseDestination() const {
  CBushou* b = GetBushou();
  CToshi* here = b->GetToshi();
  CBushou* disliked = b->GetDislikedBushou();
  CToshiList preferred(10), candidates(10);
  CollectPreferredCities(preferred, b);
  for (CGameObject* o : preferred)
    if (!IsHeadedBy(static_cast<CToshi*>(o), disliked)) candidates.AddTail(o);
  // If his preferred cities are all headed by the man he dislikes, or he has none, every other
  // city in the game is considered.
  if (candidates.IsEmpty()) {
    CGameData* d = Data();
    for (int i = 0; d && i < kToshiCount; ++i) {
      CToshi* t = d->GetToshi(i);
      if (IsValidToshi(t) && !IsHeadedBy(t, disliked)) candidates.AddTail(t);
    }
  }
  // A city he has no road to would count as the nearest of all.
  CToshiList reachable(10);
  for (CGameObject* o : candidates)
    if (here->GetDistanceTo(static_cast<CToshi*>(o)) >= 0) reachable.AddTail(o);
  if (reachable.IsEmpty()) return NoneToshi();
  if (reachable.GetCount() == 1) return reachable.GetHead();
  reachable.Sort1(&DistanceKey, reinterpret_cast<ListArg>(here), 1);
  const int nearest = here->GetDistanceTo(reachable.GetHead());
  // Keeps only the nearest cities. When the nearest lies at distance 0, those at 1 count too; when
  // it lies at 3, only those at 3 stay.
  const int farthest = std::max(nearest, 1);
  CToshiList kept(10);
  for (CGameObject* o : reachable) {
    const int dist = here->GetDistanceTo(static_cast<CToshi*>(o));
    if (dist >= nearest && dist <= farthest) kept.AddTail(o);
  }
  if (kept.IsEmpty()) return NoneToshi();
  if (kept.GetCount() == 1) return kept.GetHead();
  switch (b->GetStrategyTendency()) {
    case kTendencyEasy:
      return kept.GetRandom();
    case kTendencySelfish:
      kept.Sort0(&SelfishPopulationKey, 0);
      return kept.GetHead();
    default:
      kept.Sort0(&PopulationKey, 0);
      return kept.GetHead();
  }
}

CTask* CWanderPlan::MakeAction() {
  CToshi* to = ChooseDestination();
  // The choice may fall on the city he is in, which means he stays.
  if (!IsValidToshi(to) || to == GetBushou()->GetToshi()) return nullptr;
  return new CRurouAction(this, GetBushou(), to);
}

// ---- 移動 to the front ----

CFrontMovePlan::CFrontMovePlan(CTask* parent, CBushou* officer) : CMovePlan(parent, CMD_MOVE, officer) {}

bool CFrontMovePlan::Check(int arg) {
  if (!CMovePlan::Check(arg) || !PlanGate(6, 1)) return false;
  return !IsBorderCity(GetBushou()->GetToshi()) && GetBushou()->GetWar() >= 80;
}

int CFrontMovePlan::GetMoveChance() const {
  const CBushou* b = GetBushou();
  // War above 80 sets the odds. War 90 with the IsIppan bonus makes 20, which is doubled to 40 in
  // a computer's force and stays 20 in a player's. The result is kept between 3 and 50.
  int a = std::max(b->GetWar() - 80, 0);
  if (b->IsIppan()) a += 10;
  CKunshu* force = b->GetKunshu();
  // A human's force keeps its officers where the player put them more often.
  const int v = IsValidKunshu(force) && force->IsPlayer() ? a : 2 * a;
  return std::min(std::max(v, 3), 50);
}

bool CFrontMovePlan::Start() {
  if (!CMovePlan::Start() || !Chance(GetMoveChance(), 0)) return false;
  m_frontier.RemoveAll();
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  CToshiList cities(10);
  force->GetToshiList(cities);
  for (CGameObject* o : cities)
    if (IsBorderCity(static_cast<CToshi*>(o))) m_frontier.AddTail(o);
  return !m_frontier.IsEmpty();
}

CTask* CFrontMovePlan::MakeAction() {
  if (m_frontier.IsEmpty()) return nullptr;
  // A random pick among the three neediest cities, so that officers moving in the same month don't
  // all go to one place.
  m_frontier.Sort0(&SoldierNeedKey, 0);
  m_frontier.Truncate(3);
  CToshi* to = m_frontier.GetRandom();
  CBushouList participants(50);
  participants.AddTail(GetBushou());
  return new CIdouAction(this, GetBushou(), GetCommander(CMD_MOVE), participants, to);
}

// ---- 提議 ----

CProposalPlan::CProposalPlan(CTask* parent, CBushou* officer) : CMovePlan(parent, CMD_AI_PROPOSE, officer) {}

bool CProposalPlan::Check(int arg) {
  if (!CMovePlan::Check(arg) || !PlanGate(2, 1) || !GetBushou()->IsIppan()) return false;
  CBushou* c = GetCommander(-1);
  if (!c->IsPlayer()) return true;
  // A player is pestered seldom, and never by a self-seeker.
  if (GetBushou()->GetStrategyTendency() == kTendencySelfish) return false;
  // Even the closest officers seldom come forward: intimacy 100 gives 5.
  return Chance(GetBushou()->GetIntimacy(c) / 20, 0);
}

void CProposalPlan::GetProposalOrder(int order[6]) const {
  // A slot left at -1 holds no proposal; MakeProposal answers it with null and the caller passes
  // on.
  std::fill(order, order + 6, -1);
  const CBushou* b = GetBushou();
  const CToshi* t = b->GetToshi();
  const int devRoom = PercentShortOf(t->GetDevelopment(), t->GetDevelopmentMax());
  const int comRoom = PercentShortOf(t->GetCommerce(), t->GetCommerceMax());
  const int more = comRoom > devRoom ? CMD_COMMERCE : CMD_CULTIVATE;
  const int less = more == CMD_COMMERCE ? CMD_CULTIVATE : CMD_COMMERCE;
  int domestic[3];
  if (t->GetPublicOrder() < 80) {
    domestic[0] = CMD_PUBLIC_ORDER, domestic[1] = more, domestic[2] = less;
  } else {
    domestic[0] = more, domestic[1] = less, domestic[2] = CMD_PUBLIC_ORDER;
  }
  // Politics above war puts the three domestic commands in slots 0 to 2 and training in 3.
  // Otherwise, ties included, training comes first and the domestic ones take 1 to 3. A statesman
  // in a city with order 70 and more room in commerce gets order, commerce, cultivation, training.
  const bool statesman = b->GetPolitics() > b->GetWar();
  const int first = statesman ? 0 : 1;
  for (int i = 0; i < 3; ++i) order[first + i] = domestic[i];
  order[statesman ? 3 : 0] = CMD_TRAIN;
  // Slots 4 and 5 are filled only on this draw, so technology and repair come up less often and
  // always last.
  if (Random(100, 0) < 40) {
    order[4] = CMD_TECHNOLOGY;
    order[5] = CMD_REPAIR;
  }
}

// Returns a new action that the caller has to run or delete, or null when there is no approver or
// the command isn't one that can be proposed.
CTask* CProposalPlan::MakeProposal(int index) {
  CBushou* approver = GetCommander(index);
  if (!IsValidBushou(approver)) return nullptr;
  CBushouList participants(50);
  participants.AddTail(GetBushou());
  if (index == CMD_TRAIN) return new CKunrenAction(this, GetBushou(), approver, participants);
  switch (index) {
    case CMD_CULTIVATE:
    case CMD_COMMERCE:
    case CMD_PUBLIC_ORDER:
    case CMD_REPAIR:
    case CMD_TECHNOLOGY:
      return MakeDomesticAction(this, index, GetBushou(), approver, participants);
    default:
      return nullptr;
  }
}

// Tries the commands in order of preference and returns the first whose check passes.
CTask* CProposalPlan::MakeAction() {
  int order[6];
  GetProposalOrder(order);
  for (int index : order) {
    CTask* a = MakeProposal(index);
    if (!a) continue;
    if (a->RunCheck(-1)) return a;
    // Only the one returned may run; a refused one goes before the next.
    if (auto* c = dynamic_cast<CCommand*>(a)) c->OnDiscard();
    delete a;
  }
  return nullptr;
}

// ---- 反叛 of a governor ----

CGovernorRebelPlan::CGovernorRebelPlan(CTask* parent, CBushou* officer) : CRebelPlan(parent, CMD_AI_REVOLT, officer) {}

bool CGovernorRebelPlan::Start() { return CRebelPlan::Start() && Chance(RebelChance(GetBushou()), 0); }

CKunshu* CGovernorRebelPlan::ChooseForceToJoin() const {
  CBushou* b = GetBushou();
  CKunshu* own = b->GetKunshu();
  if (!IsValidKunshu(own)) return NoneKunshu();
  // The target the force already plans against comes first; bordering forces are searched only
  // when there is none to use.
  CKunshu* target = ForcePlanWord::GetTargetKunshu(own->GetPlanWord());
  // His own force is no force to go over to (the defection's check turns it
  // away): he looks among the others instead of giving up the plan.
  if (IsValidKunshu(target) && target != own) return target;
  CToshiList cities(10);
  own->GetToshiList(cities);
  CKunshuList bordering(50);
  CGameData* d = Data();
  for (int i = 0; d && i < kKunshuCount; ++i) {
    CKunshu* k = d->GetKunshu(i);
    if (!IsValidKunshu(k) || k == own || own->IsAllied(k)) continue;
    // One shared border is enough, and leaving the loop there keeps a force from being listed
    // twice.
    for (CGameObject* o : cities)
      if (static_cast<CToshi*>(o)->HasNeighbourOwnedBy(k)) {
        bordering.AddTail(k);
        break;
      }
  }
  if (bordering.IsEmpty()) return NoneKunshu();
  CKunshuList choice(50);
  CToshi* here = b->GetToshi();
  // Forces next to his own city are preferred; if there are none, all those bordering his force's
  // cities stay in the choice.
  if (IsBorderCity(here))
    for (CGameObject* o : bordering)
      if (here->HasNeighbourOwnedBy(static_cast<CKunshu*>(o))) choice.AddTail(o);
  if (choice.IsEmpty()) choice.Assign(bordering);
  choice.Sort1(&DefectionScoreKey, reinterpret_cast<ListArg>(own), 0);
  return choice.GetHead();
}

CTask* CGovernorRebelPlan::MakeAction() {
  CKunshu* to = ChooseForceToJoin();
  if (IsValidKunshu(to)) return new CHanpenAction(this, GetBushou(), to);
  // Nobody to go over to: he stands alone, with whoever follows him.
  CBushouList followers(50);
  CollectFreeFollowers(followers, GetBushou());
  KeepClosest(followers, GetBushou(), kMaxFollowers);
  return new CDokuritsuAction(this, GetBushou(), followers);
}

// ---- installation ----

std::span<const PlanEntry> OfficerPlans() {
  // Keyed by officer kind as well as command, so one plan class can serve two kinds, as the front
  // move does. The array is static because the span only points at it.
  static constexpr PlanEntry kPlans[] = {
      {STRATEGY_ZAIYA, CMD_WANDER, &MakePlanOf<CWanderPlan>},
      {STRATEGY_ZAIYA, CMD_RAISE_ARMY, &MakePlanOf<CUprisingPlan>},
      {STRATEGY_ZAIYA, CMD_ENTER_SERVICE, &MakePlanOf<CSeekServicePlan>},
      {STRATEGY_IPPAN, CMD_MOVE, &MakePlanOf<CFrontMovePlan>},
      {STRATEGY_IPPAN, CMD_AI_PROPOSE, &MakePlanOf<CProposalPlan>},
      {STRATEGY_TAISHU, CMD_MOVE, &MakePlanOf<CFrontMovePlan>},
      {STRATEGY_TAISHU, CMD_AI_REVOLT, &MakePlanOf<CGovernorRebelPlan>},
      {STRATEGY_FORCE, CMD_DRILL, &MakePlanOf<CDrillPlan>},
      {STRATEGY_FORCE, CMD_RESIGN, &MakePlanOf<CResignPlan>},
      {STRATEGY_FORCE, CMD_REBEL, &MakePlanOf<CRebellionPlan>},
      {STRATEGY_FORCE, CMD_AI_BEFRIEND, &MakePlanOf<CBefriendPlan>},
  };
  return kPlans;
}
