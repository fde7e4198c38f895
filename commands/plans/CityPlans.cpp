/*
 * Decides which command an officer should give for his own city, and with whom. Each plan works in
 * two steps: Start tests the city, rolls for it and gathers candidates into member lists, then
 * MakeAction sorts those lists, trims them to what the need and the gold allow, and returns a new
 * action or null. MakeAction therefore needs a Start that succeeded on the same object. The worker
 * plans put the officers they send into m_chosen before the strategist is consulted, because his
 * prompt names one of them. CityPlans lists the plan classes by command for the shared factory.
 */
#include "commands/plans/CityPlans.h"

#include <algorithm>
#include <memory>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/ProductionAction.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// Plain getters in the shape CollectWorkers takes as its ability filter. The Key functions below
// read the same values out of a list block for sorting.
int PoliticsOf(const CBushou* b) { return b->GetPolitics(); }
int WarOf(const CBushou* b) { return b->GetWar(); }
int IntelligenceOf(const CBushou* b) { return b->GetIntelligence(); }

// Sort keys for Sort0: a second argument of 0 puts the highest key first, 1 the lowest.
int PoliticsKey(ListArg* block) { return ListElement<CBushou>(block)->GetPolitics(); }
int WarKey(ListArg* block) { return ListElement<CBushou>(block)->GetWar(); }
int IntelligenceKey(ListArg* block) { return ListElement<CBushou>(block)->GetIntelligence(); }
int TrainingKey(ListArg* block) { return ListElement<CBushou>(block)->GetTraining(); }
int AbilitySumKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return b->GetWar() + b->GetIntelligence() + b->GetPolitics() + b->GetCharisma();
}

// Held at 0, so an officer above his maximum doesn't take away from a sum of room or receive a
// negative allotment.
int RoomOf(const CBushou* b) { return MaxInt(b->GetMaxSoldiers() - b->GetSoldiers(), 0); }

// The city is compared as well as the officer's state, so a list gathered earlier can be tested
// again after some have moved or spent their points.
bool IsAbleToAct(const CBushou* b, const CToshi* city, int cost) {
  return IsValidBushou(b) && b->IsServing() && b->GetToshi() == city && b->GetActionPoints() >= cost &&
         !b->IsActionLocked();
}

// A choice record whose operations do nothing: the plan fills its own lists.
class CSilentChoice : public CPlanChoice {
 public:
  void AddActor(CGameObject*) override {}
  void SetTarget(CGameObject*) override {}
};

}  // namespace

// ---- shared ----

int CCityWorkPlan::CollectWorkers(CBushouList& out, int (*ability)(const CBushou*), int low, int high) const {
  // The list is emptied before the city is checked, so a failed call leaves no old officers
  // behind. Both bounds are inclusive.
  out.RemoveAll();
  CToshi* city = GetBushou()->GetToshi();
  if (!IsValidToshi(city)) return 0;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    if (!IsAbleToAct(b, city, GetParticipantCost())) continue;
    // Without an ability function the value is set to low, so the range test passes whenever low
    // <= high. The conscription plan uses this with 0, 0 to take each officer able to act.
    const int v = ability ? ability(b) : low;
    if (v >= low && v <= high) out.AddTail(b);
  }
  return out.GetCount();
}

// Any of those being sent may be put forward, not just the best of them.
CBushou* CCityWorkPlan::GetProposal() const { return m_chosen.GetRandom(); }

// m_chosen has to be filled before this runs, since the proposal is drawn from it. Without a valid
// proposal nothing is asked and the result is 0.
int CCityWorkPlan::AskStrategistToPickActor(CBushou* s, CPlanChoice& /*choice*/, const CBushouList& actors) {
  m_proposed = GetProposal();
  if (!IsValidBushou(m_proposed)) return 0;
  CBushou* a = GetBushou();
  // The proposal and the prompt name the command the workers will do (for
  // the domestic plan the one it chose); the other-choice line the plan's.
  const char* name = GetCommandDef(GetSpokenCommand()).name;
  // The callback captures nothing and gets only the plan and the pick. That is why the proposal is
  // kept in m_proposed: the reply must name the same officer as the prompt, and a second random
  // draw could give another.
  return PickActorWithStrategist(
      s, actors, m_proposed, FormatWorldMessageEx(25051, {name}, {}, {a, s, a->GetToshi()}),
      [](CActionPlan& plan, CBushou* pick) {
        auto& p = static_cast<CCityWorkPlan&>(plan);
        return FormatWorldMessageEx(p.GetOtherChoiceMessage(), {p.GetName()}, {},
                                    {p.GetBushou(), p.GetForceGunshi(), pick, p.m_proposed});
      },
      name);
}

// ---- 治安 ----

int PublicOrderUrgency(int p) {
  // Three bands, taking the shortfall as 100 - p. Order 40 gives 60 * 3 / 2 = 90, order 70 gives
  // 30, and order 90 gives (10 + 9) / 10 = 1. The result passes 100 in very low order: 32 gives
  // 102.
  if (p >= 100) return 0;
  const int shortOf = PercentShortOf(p, 100);
  if (p <= 49) return shortOf * 3 / 2;
  if (p <= 80) return shortOf;
  // Rounded up, so an order of 81 to 99 still leaves a small urgency instead of 0.
  return (shortOf + 9) / 10;
}

CPublicOrderPlan::CPublicOrderPlan(CTask* parent, CBushou* officer)
    : CCityWorkPlan(parent, CMD_PUBLIC_ORDER, officer) {}

bool CPublicOrderPlan::Start() {
  if (!CCityWorkPlan::Start() || !PlanGate(2, 1)) return false;
  CToshi* city = GetBushou()->GetToshi();
  const int p = city->GetPublicOrder();
  // The worse the order, the likelier the plan goes on; a city in full order is turned away before
  // the roll.
  if (p >= 100 || !Chance(PublicOrderUrgency(p), 0)) return false;
  // 210 is the least that pays for one worker, as MakeAction keeps 200 back and counts 10 for
  // each: (210 - 200) / 10 = 1.
  if (city->GetGold() <= 209) return false;
  CollectWorkers(m_workers, &PoliticsOf, 40, 110);
  RemoveDislikedBushou(m_workers);
  return !m_workers.IsEmpty();
}

CTask* CPublicOrderPlan::MakeAction() {
  CToshi* city = GetBushou()->GetToshi();
  m_workers.Sort0(&PoliticsKey, 0);
  const int p = city->GetPublicOrder();
  // The smallest of three limits: the workers at hand, the gold above 200 at 10 each, and one
  // worker for every 10 points of missing order, rounded up. With 6 workers, 240 gold and order 85
  // that is min(6, 4, 2) = 2.
  const int n = MinInt(MinInt(m_workers.GetCount(), MaxInt(city->GetGold() - 200, 0) / 10),
                       (MaxInt(100 - p, 0) + 9) / 10);
  m_chosen.RemoveAll();
  m_chosen.AppendFirst(m_workers, n);
  // Gold or order may have changed since Start, which can bring n down to 0.
  if (m_chosen.IsEmpty()) return nullptr;
  CSilentChoice choice;
  // Comes after m_chosen is filled, because the proposal is drawn from it. The silent choice
  // records nothing, so the action still gets the officers picked above.
  ConsultPlayerStrategistOnActors(choice, m_workers);
  return new CChianAction(this, GetBushou(), m_chosen);
}

// ---- 修補, 技術 ----

CDefenceWorkPlan::CDefenceWorkPlan(CTask* parent, int index, CBushou* officer)
    : CCityWorkPlan(parent, index, officer) {}
CRepairPlan::CRepairPlan(CTask* parent, CBushou* officer) : CDefenceWorkPlan(parent, CMD_REPAIR, officer) {}
CTechnologyPlan::CTechnologyPlan(CTask* parent, CBushou* officer)
    : CDefenceWorkPlan(parent, CMD_TECHNOLOGY, officer) {}

// One class serves both commands, so the command index picks the message here, just as it picks
// the ability and the action below.
int CDefenceWorkPlan::GetOtherChoiceMessage() const { return GetCommandIndex() == CMD_REPAIR ? 25071 : 25069; }

bool CDefenceWorkPlan::Start() {
  if (!CCityWorkPlan::Start() || !PlanGate(2, 1)) return false;
  CToshi* city = GetBushou()->GetToshi();
  const bool repair = GetCommandIndex() == CMD_REPAIR;
  const int v = repair ? city->GetDefence() : city->GetTechnology();
  if (v >= 1000) return false;
  // The shortfall in percent is used twice: as the odds of going on at all, and below as the share
  // of the city's officers to send.
  const int c = PercentShortOf(v, 1000);
  // 510 gold is the least that leaves one worker's 10 above the 500 MakeAction keeps back.
  if (!Chance(c, 0) || city->GetGold() <= 509) return false;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  CollectWorkers(m_workers, repair ? &WarOf : &IntelligenceOf, 40, 110);
  // The share is taken of all serving officers and rounded up: 25 percent of 10 gives (250 + 99) /
  // 100 = 3. It isn't limited to those able to work, so it can exceed the length of m_workers.
  m_count = (c * serving.GetCount() + 99) / 100;
  RemoveDislikedBushou(m_workers);
  return !m_workers.IsEmpty() && m_count > 0;
}

CTask* CDefenceWorkPlan::MakeAction() {
  CToshi* city = GetBushou()->GetToshi();
  const bool repair = GetCommandIndex() == CMD_REPAIR;
  // Must use the same ability as the filter in Start: war for repair, intelligence for technology.
  m_workers.Sort0(repair ? &WarKey : &IntelligenceKey, 0);
  m_chosen.RemoveAll();
  // The gold may allow fewer than Start asked for: with 530 gold at most (530 - 500) / 10 = 3 go.
  m_chosen.AppendFirst(m_workers, MinInt(m_count, MaxInt(city->GetGold() - 500, 0) / 10));
  if (m_chosen.IsEmpty()) return nullptr;
  CSilentChoice choice;
  ConsultPlayerStrategistOnActors(choice, m_workers);
  if (repair) return new CShuuhoAction(this, GetBushou(), m_chosen);
  return new CGijutsuAction(this, GetBushou(), m_chosen);
}

// ---- 生產 ----

CProducePlan::CProducePlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_PRODUCE, officer) {}

bool CProducePlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(3, 1)) return false;
  CToshi* city = GetBushou()->GetToshi();
  // Needs at least 1000 gold and something the city can produce before the officers are looked
  // through.
  if (city->GetGold() <= 999 || GetCityProducibleMask(city) == 0) return false;
  const unsigned specialties = GetTerritoryTokusanMask(city);
  CBushouList serving(50);
  city->GetServingBushou(serving);
  m_producers.RemoveAll();
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    // A nonzero mask only says that the officer can make something here. Whether he can make the
    // kind finally chosen is tested in MakeAction.
    if (IsAbleToAct(b, city, GetParticipantCost()) && GetBushouProducibleMask(b, city, specialties) != 0)
      m_producers.AddTail(b);
  }
  RemoveDislikedBushou(m_producers);
  if (m_producers.IsEmpty()) return false;
  CSoubiList kinds;
  SetProducibleSoubi(kinds, city, m_producers);
  // The last kind in the list is the one produced; the list itself depends on who is left in
  // m_producers, so it is built after the disliked are removed.
  m_soubi = kinds.GetTail();
  if (!IsValidSoubi(m_soubi)) return false;
  // One bit for each equipment id, matched against the officer's flags. The shift is defined only
  // for ids below 32.
  const unsigned bit = 1u << m_soubi->GetId();
  // Any serving officer without this equipment may receive it, including those who can't act
  // themselves or were removed from the producers.
  m_receivers.RemoveAll();
  for (CGameObject* o : serving)
    if (!(static_cast<CBushou*>(o)->GetSoubiFlags() & bit)) m_receivers.AddTail(o);
  return !m_receivers.IsEmpty();
}

CTask* CProducePlan::MakeAction() {
  const std::uint32_t skills = m_soubi->GetRequiredSkills();
  CBushouList able(50);
  // Narrows the producers to those with the skills for this one kind. None may be left, and then
  // there is no action.
  for (CGameObject* o : m_producers)
    if (static_cast<CBushou*>(o)->HasSkill(skills)) able.AddTail(o);
  if (able.IsEmpty()) return nullptr;
  // Lowest ability sum first, so the least capable officer who can do the work is used and
  // stronger ones stay free.
  able.Sort0(&AbilitySumKey, 1);
  // The strongest fighter among those without the equipment gets it.
  m_receivers.Sort0(&WarKey, 0);
  return new CSeisanAction(this, GetBushou(), able.GetAt(0), m_receivers.GetAt(0), m_soubi);
}

// ---- 內政 ----

int ChooseDomesticCommand(const CToshi* city, const CCommand& draw) {
  // Order below 80 is always worked on first. From 80 up it is chosen only when a roll on the
  // order value fails, which grows rarer as order rises.
  const int p = city->GetPublicOrder();
  if (p < 80 || !draw.Chance(p, 0)) return CMD_PUBLIC_ORDER;
  // The remaining choice compares how far each value is from its maximum, in percent, with the
  // season and any shortage adding weight.
  int c = PercentShortOf(city->GetDevelopment(), city->GetDevelopmentMax());
  int e = PercentShortOf(city->GetCommerce(), city->GetCommerceMax());
  const int mo = CCommandTreeProcess::GetMonth();
  // Cultivation gains a fifth in months 5 and 6, commerce in months 3, 6, 9 and 12. With both 30
  // short and no food or gold shortage, month 5 compares 36 with 30 and cultivates; month 6
  // compares 36 with 36.
  if (mo == 5 || mo == 6) c = MulDivInt(c, 12, 10);
  if (CCommandPlan::IsFoodShort(const_cast<CToshi*>(city))) c = MulDivInt(c, 11, 10);
  if (mo % 3 == 0) e = MulDivInt(e, 12, 10);
  if (CCommandPlan::IsGoldShort(const_cast<CToshi*>(city))) e = MulDivInt(e, 11, 10);
  // Commerce wins a tie.
  return e >= c ? CMD_COMMERCE : CMD_CULTIVATE;
}

CDomesticPlan::CDomesticPlan(CTask* parent, CBushou* officer) : CCityWorkPlan(parent, CMD_AI_DOMESTIC, officer) {}

bool CDomesticPlan::Start() {
  if (!CCityWorkPlan::Start() || !PlanGate(2, 1)) return false;
  CToshi* city = GetBushou()->GetToshi();
  const int d = GetDevelopmentPercent(city), m = GetCommercePercent(city), o = GetPublicOrderPercent(city);
  // 110 gold is the 100 that MakeAction keeps back plus 10 for one worker.
  if ((d > 99 && m > 99 && o > 99) || city->GetGold() < 110) return false;
  // The three shortfalls added together, held at 0 in case the percentages sum to more than 300.
  const int need = MaxInt(300 - (d + m + o), 0);
  CBushouList serving(50);
  city->GetServingBushou(serving);
  CollectWorkers(m_workers, &PoliticsOf, 40, 110);
  // The average shortfall as a share of the serving officers, rounded up. With 70, 80 and 90
  // percent, need is 60, the average 20, and 8 officers give (160 + 99) / 100 = 2. A need of 1 or
  // 2 divides to 0, and the plan ends below.
  const int count = (need / 3 * serving.GetCount() + 99) / 100;
  RemoveDislikedBushou(m_workers);
  if (m_workers.IsEmpty() || count <= 0) return false;
  // Sorted and cut once here, because MakeAction keeps taking officers from the head and relies on
  // this order.
  m_workers.Sort0(&PoliticsKey, 0);
  m_workers.Truncate(count);
  return true;
}

CTask* CDomesticPlan::MakeAction() {
  CToshi* city = GetBushou()->GetToshi();
  // Between actions some may have left the city, been taken by a command of
  // their own or spent what they had: only those still able go on.
  CBushouList still(50);
  for (CGameObject* o : m_workers)
    if (IsAbleToAct(static_cast<CBushou*>(o), city, GetParticipantCost())) still.AddTail(o);
  m_workers.Assign(still);
  // Two officers at most go on each action, fewer when the gold above 100 doesn't cover 10 apiece.
  const int n = MinInt(MinInt(m_workers.GetCount(), 2), MaxInt(city->GetGold() - 100, 0) / 10);
  if (n < 1) return nullptr;
  m_chosen.RemoveAll();
  // Taken out of m_workers, so the next action gets other officers and the plan runs out of them
  // in the end.
  for (int i = 0; i < n; ++i) m_chosen.AddTail(m_workers.RemoveHead());
  // Chosen afresh for each action, since the last one may have changed the city. It must be set
  // before the consultation, where GetSpokenCommand returns it for the prompt.
  m_kind = ChooseDomesticCommand(city, *this);
  CSilentChoice choice;
  ConsultPlayerStrategistOnActors(choice, m_workers);
  CBushou* a = GetBushou();
  if (m_kind == CMD_CULTIVATE) return new CKaikonAction(this, a, m_chosen);
  if (m_kind == CMD_COMMERCE) return new CShougyouAction(this, a, m_chosen);
  return new CChianAction(this, a, m_chosen);
}

// Gives 1 while officers are left and the gold still pays for one. Five workers with enough gold
// go out as 2, 2 and 1, after which the result is 0.
int CDomesticPlan::AfterAction() {
  CToshi* city = GetBushou()->GetToshi();
  return !m_workers.IsEmpty() && IsValidToshi(city) && city->GetGold() > 109 ? 1 : 0;
}

// ---- 徵兵 ----

CConscriptPlan::CConscriptPlan(CTask* parent, CBushou* officer) : CCityWorkPlan(parent, CMD_CONSCRIPT, officer) {}

bool CConscriptPlan::Start() {
  if (!CCityWorkPlan::Start() || !PlanGate(3, 1)) return false;
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  const int delegation = city->GetDelegation();
  // Under delegation 1 or 2 with no reserve to hand out, the plan goes on only by a roll on
  // ambition: ambition 10 gives 10 / 2 + 5 = 10.
  if ((delegation == 1 || delegation == 2) && city->GetReserveTroops() < 1 && !Chance(a->GetAmbition() / 2 + 5, 0))
    return false;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  m_needers.RemoveAll();
  // Receivers need only room for more soldiers; they aren't asked to be able to act, unlike the
  // recruiters.
  for (CGameObject* o : serving)
    if (static_cast<CBushou*>(o)->GetSoldiers() < static_cast<CBushou*>(o)->GetMaxSoldiers()) m_needers.AddTail(o);
  if (m_needers.IsEmpty()) return false;
  CollectWorkers(m_recruiters, nullptr, 0, 0);
  RemoveDislikedBushou(m_recruiters);
  return !m_recruiters.IsEmpty();
}

namespace {
// Turned round so that the highest-first sort puts the weakest officer in front. Sums of 430 and
// more all give 0.
int LowAbilityKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return MaxInt(430 - (b->GetWar() + b->GetIntelligence() + b->GetPolitics() + b->GetCharisma()), 0);
}
// Charisma decides: one point weighs as much as 30 points of the other three together. Charisma 80
// with the others summing to 200 gives 130 + 2400 = 2530.
int RecruiterKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return MaxInt(330 - (b->GetIntelligence() + b->GetPolitics() + b->GetWar()), 0) + 30 * b->GetCharisma();
}
// Multiplied in 64 bits and capped, so a large command can't overflow into a negative key and sink
// to the end.
int NeederKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return static_cast<int>(std::min<long long>(static_cast<long long>(b->GetWar()) * b->GetMaxSoldiers(), 0x7FFFFFFF));
}
}  // namespace

CTask* CConscriptPlan::MakeAction() {
  CToshi* city = GetBushou()->GetToshi();
  // The number to raise stays 0 when the city has already conscripted, or its gold balance, food
  // balance or gold is too low. The plan may then still hand out the reserve.
  int r = 0;
  if (!city->IsConscripted() && city->GetGoldBalance() >= 0) {
    const int x = GetConscriptLimit(city, NoneBushou());
    long long room = 0;
    for (CGameObject* o : m_recruiters) room += RoomOf(static_cast<CBushou*>(o));
    // Raising 3000 men needs a food balance of 3000 and 3000 / 10 + 500 = 800 gold.
    if (city->GetFoodBalance() >= x && city->GetGold() >= x / 10 + 500)
      r = static_cast<int>(std::min<long long>(x, room));
  }
  // With nobody to raise, the weakest officer is enough to lead; otherwise the best recruiter
  // does.
  m_recruiters.Sort0(r < 1 ? &LowAbilityKey : &RecruiterKey, 0);
  // The member has to be set before the consultation, because GetProposal returns it in place of a
  // random pick.
  CBushou* leader = m_leader = m_recruiters.GetAt(0);
  // The first limit was worked out without a leader, so it is taken again for the one chosen and
  // the lower number holds.
  const int amount = MinInt(r, GetConscriptLimit(city, leader));
  long long b = static_cast<long long>(city->GetReserveTroops()) + amount;
  if (b < 1) return nullptr;
  m_needers.Sort0(&NeederKey, 0);
  m_chosen.RemoveAll();
  for (CGameObject* o : m_needers) {
    if (b < 1) break;
    // The pool goes out in key order, each officer filled before the next. With 5000 men and room
    // for 3000, 4000 and 1000, the first gets 3000, the second 2000, and the third isn't reached
    // or listed.
    const int d = static_cast<int>(std::min<long long>(RoomOf(static_cast<CBushou*>(o)), b));
    // The whole allotment field is written, so nothing an earlier plan of
    // the month left in the word reads as soldiers.
    TroopEdit e = TroopEdit::Of(o);
    e.SetChange(d);
    // The allotment is stored on the officer himself; the action gets only the list of officers
    // and the total raised.
    e.StoreIn(o);
    m_chosen.AddTail(o);
    b -= d;
  }
  CSilentChoice choice;
  ConsultPlayerStrategistOnActors(choice, m_recruiters);
  return new CChouheiAction(this, GetBushou(), leader, amount, m_chosen);
}

// ---- 訓練 ----

CTrainPlan::CTrainPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_TRAIN, officer) {}

bool CTrainPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(2, 1)) return false;
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  CBushouList serving(50);
  city->GetServingBushou(serving);
  m_trainees.RemoveAll();
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    // Leaves out officers with no soldiers, those whose training is already 100, and those who
    // serve another force than the planner.
    if (IsAbleToAct(b, city, GetParticipantCost()) && b->GetSoldiers() >= 1 && b->GetTraining() <= 99 &&
        b->GetKunshu() == a->GetKunshu())
      m_trainees.AddTail(b);
  }
  RemoveDislikedBushou(m_trainees);
  return !m_trainees.IsEmpty();
}

CTask* CTrainPlan::MakeAction() {
  // Least trained first, so the cut to the leader's capacity drops those who need it least.
  m_trainees.Sort0(&TrainingKey, 1);
  // The leader's capacity (no division by a cost of 0).
  m_trainees.Truncate(MinInt(m_trainees.GetCount(), GetLeaderCapacity()));
  if (m_trainees.IsEmpty()) return nullptr;
  return new CKunrenAction(this, GetBushou(), m_trainees);
}

// ---- 買賣 ----

namespace {
// The stock a city tries to hold. What lies above it may be traded away, and what is missing from
// it is bought. Built once, on the first call.
const ResourceTriple& KeepLevel() {
  static const ResourceTriple keep(10000, 50000, 0);
  return keep;
}
// The skill bonus equals the largest value k can reach, so a trader with the skill ranks above
// those without it. Within each group the least able come first: a skilled sum of 300 gives 130 +
// 430 = 560, an unskilled sum of 200 gives 230.
int TraderKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  const int k = MaxInt(430 - (b->GetCharisma() + b->GetPolitics() + b->GetIntelligence() + b->GetWar()), 0);
  return k + (b->HasSkill(kSkillTrade) ? 430 : 0);
}
}  // namespace

int FoodForGold(CGameDoc* doc, int gold, const CBushou* trader) {
  // A priced trade only: it never joins the task tree.
  auto market = std::make_unique<CMarketBuyAction>(doc);
  return market->GetAmountForGold(gold, trader);
}

int GoldForFood(CGameDoc* doc, int food, const CBushou* /*trader*/) {
  auto market = std::make_unique<CMarketSellAction>(doc);
  // The rate is food for one gold: 12000 food at a rate of 4 comes to 3000 gold. A rate below 1
  // counts as 1, which avoids a division by zero.
  return MulDivInt(food, 1, MaxInt(market->GetRate(), 1));
}

CTradePlan::CTradePlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_AI_TRADE, officer) {}

bool CTradePlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(2, 0)) return false;
  CToshi* city = GetBushou()->GetToshi();
  if (!city->HasMerchant()) return false;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  m_traders.RemoveAll();
  for (CGameObject* o : serving)
    if (IsAbleToAct(static_cast<CBushou*>(o), city, GetParticipantCost())) m_traders.AddTail(o);
  RemoveDislikedBushou(m_traders);
  return !m_traders.IsEmpty();
}

CTask* CTradePlan::MakeAction() {
  CToshi* city = GetBushou()->GetToshi();
  m_traders.Sort0(&TraderKey, 0);
  // One of the two best at random, or the only one there is.
  CBushou* trader = m_traders.GetAt(Random(MinInt(m_traders.GetCount(), 2), 0));
  if (!IsValidBushou(trader)) return nullptr;
  ResourceTriple have, surplus, shortage;
  have.ReadFromCity(city);
  surplus.SetDifference(have, KeepLevel());
  shortage.SetDifference(KeepLevel(), have);
  CBushou* a = GetBushou();
  // A trade needs one good short and the other in surplus. A city short of both, or of neither,
  // does nothing.
  if (shortage.gold > 0 && surplus.food > 0) {
    // Never sells more than the surplus, so the trade can't push food below the keep level. If the
    // shortage calls for 12000 food and the surplus is 10000, then 10000 is sold.
    const int amount = ClampInt(FoodForGold(GetDocument(), shortage.gold, trader), 0, surplus.food);
    // Less than 5000 food isn't worth an officer's action; the floor for spending gold below is
    // 2000.
    return amount > 4999 ? new CMarketSellAction(this, a, trader, amount) : nullptr;
  }
  if (shortage.food > 0 && surplus.gold > 0) {
    const int amount = ClampInt(GoldForFood(GetDocument(), shortage.food, trader), 0, surplus.gold);
    return amount > 1999 ? new CMarketBuyAction(this, a, trader, amount) : nullptr;
  }
  return nullptr;
}

// ---- 輸送 ----

namespace {
// Rank can outweigh ability: an IsIppan officer with 50 and 50 gets 210, ahead of a governor with
// 90 and 90, who gets 202.
int CarrierKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return b->GetWar() + b->GetIntelligence() + (b->IsIppan() ? 110 : 0) + (b->IsTaishu() || b->IsGunshi() ? 22 : 0);
}
}  // namespace

CTransportPlan::CTransportPlan(CTask* parent, CBushou* officer) : CActionPlan(parent, CMD_AI_TRANSPORT, officer) {}

// What the city holds beyond its share of the force's stock. Both this and Deficit read m_totals
// and m_weights, so GetForceResourceTotals has to fill them first.
void CTransportPlan::Surplus(ResourceTriple& out, const CToshi* city) const {
  ResourceTriple share, have;
  GetCityResourceShare(share, city, m_totals, m_weights);
  have.ReadFromCity(city);
  out.SetDifference(have, share);
}

void CTransportPlan::Deficit(ResourceTriple& out, const CToshi* city) const {
  ResourceTriple share, have;
  GetCityResourceShare(share, city, m_totals, m_weights);
  have.ReadFromCity(city);
  out.SetDifference(share, have);
}

bool CTransportPlan::Start() {
  if (!CActionPlan::Start() || !PlanGate(2, 0)) return false;
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  // A border city that lacks neither gold nor food sends stock away only if a further roll
  // succeeds.
  if (IsBorderCity(city) && !IsGoldShort(city) && !IsFoodShort(city) && !Chance(50, 0)) return false;
  GetForceResourceTotals(m_totals, m_weights);
  if (m_totals.IsEmpty() || m_weights < 1) return false;
  ResourceTriple surplus;
  Surplus(surplus, city);
  // The same floor of 3000 that MakeAction sets for a load, so a plan that could never fill one
  // stops here.
  if (surplus.IsEmpty() || surplus.Total() < 3000) return false;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  m_carriers.RemoveAll();
  for (CGameObject* o : serving)
    if (IsAbleToAct(static_cast<CBushou*>(o), city, GetParticipantCost())) m_carriers.AddTail(o);
  RemoveDislikedBushou(m_carriers);
  if (m_carriers.IsEmpty()) return false;
  CToshiList cities(10);
  a->GetKunshu()->GetToshiList(cities);
  m_destinations.RemoveAll();
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    // Only cities in the same group can be supplied, and the sending city is no destination for
    // itself.
    if (t == city || GetToshiGroup(t) != GetToshiGroup(city)) continue;
    ResourceTriple deficit;
    Deficit(deficit, t);
    if (!deficit.IsEmpty()) m_destinations.AddTail(t);
  }
  return !m_destinations.IsEmpty();
}

CTask* CTransportPlan::MakeAction() {
  CBushou* a = GetBushou();
  CToshi* city = a->GetToshi();
  m_carriers.Sort0(&CarrierKey, 0);
  // One of the three best carriers at random.
  CBushou* carrier = m_carriers.GetAt(Random(MinInt(m_carriers.GetCount(), 3), 0));
  ResourceTriple surplus;
  Surplus(surplus, city);
  CToshi* best = nullptr;
  ResourceTriple bestAmount;
  // Starts below any real total, so the first destination is taken even when its load is 0; the
  // floor below then turns it down.
  int bestTotal = -1;
  // Stable: the first of equal destinations stands.
  for (CGameObject* o : m_destinations) {
    ResourceTriple deficit, amount;
    Deficit(deficit, static_cast<CToshi*>(o));
    // Taken resource by resource: a city lacking 5000 gold and no food, facing a surplus of 2000
    // gold and 8000 food, is sent 2000 gold and nothing else.
    amount.SetMin(deficit, surplus);
    if (amount.Total() > bestTotal) {
      best = static_cast<CToshi*>(o);
      bestAmount = amount;
      bestTotal = amount.Total();
    }
  }
  // Checked again although Start saw a surplus of 3000, because the surplus may lie in goods that
  // no destination lacks.
  if (!best || !IsValidBushou(carrier) || bestTotal < 3000) return nullptr;
  // An officer whose status allows the command acts on his own; otherwise the commander for
  // transport is passed along with the action.
  if (IsStatusInMask(a, GetExecutorMask())) return new CYusouAction(this, a, carrier, best, bestAmount);
  return new CYusouAction(this, a, GetCommander(CMD_TRANSPORT), carrier, best, bestAmount);
}

// ---- registration ----

std::span<const PlanEntry> CityPlans() {
  // Static storage, because the returned span only points at the entries. A new city plan has to
  // be added here to reach the factory.
  static constexpr PlanEntry kPlans[] = {
      {STRATEGY_FORCE, CMD_PUBLIC_ORDER, &MakePlanOf<CPublicOrderPlan>},
      {STRATEGY_FORCE, CMD_PRODUCE, &MakePlanOf<CProducePlan>},
      {STRATEGY_FORCE, CMD_REPAIR, &MakePlanOf<CRepairPlan>},
      {STRATEGY_FORCE, CMD_TECHNOLOGY, &MakePlanOf<CTechnologyPlan>},
      {STRATEGY_FORCE, CMD_CONSCRIPT, &MakePlanOf<CConscriptPlan>},
      {STRATEGY_FORCE, CMD_TRAIN, &MakePlanOf<CTrainPlan>},
      {STRATEGY_FORCE, CMD_AI_DOMESTIC, &MakePlanOf<CDomesticPlan>},
      {STRATEGY_FORCE, CMD_AI_TRADE, &MakePlanOf<CTradePlan>},
      {STRATEGY_FORCE, CMD_AI_TRANSPORT, &MakePlanOf<CTransportPlan>},
  };
  return kPlans;
}
