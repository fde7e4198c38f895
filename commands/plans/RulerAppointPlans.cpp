/*
 * Chooses a computer ruler's appointment orders: gifts, confiscations, dismissals, the strategist,
 * governors, general titles, stipends and city orders. Each plan works in two steps that share its
 * member fields: Start tests the base class and PlanGate and then gathers targets or candidates,
 * and MakeAction turns what was gathered into one action or returns null. MakeAction therefore
 * depends on a Start that succeeded. The governor and council plans also let the strategist
 * comment on the choice through AskStrategistToPickTarget, and they store their choice before that
 * talk begins. The table at the end pairs each command with a factory for its plan.
 */
#include "commands/plans/RulerAppointPlans.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/actions/AppointActions.h"
#include "events/MonthlyProcess.h"
#include "turn/CityPolicy.h"
#include "turn/Strategy.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/NameTables.h"
#include "world/Presenter.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

constexpr int kSelfishTendency = 6;  // 私欲型: keeps his treasures
constexpr int kGovernorMission = 4;
// The title plan gives up when the force's rank has this id.
constexpr int kNoRank = 20;
constexpr int kMaxTreasuresForGift = 5;

// Keeps the list's officers the predicate passes with a range.
void KeepInRange(CBushouList& list, ListPredicate predicate, int low, int high) {
  // The filtered officers go to a second list and are then copied back, so the source is not
  // changed while it is being read.
  CBushouList kept(50);
  CRangeFilterArgs range(low, high);
  kept.CopyIf(list, predicate, range, 0);
  list.Assign(kept);
}

// How fit an officer is to govern: every ability with his grade, politics
// counted twice more.
int GovernorKey(const CBushou* b) {
  // BushouGradedSumKey is a sort key that reads its officer from an argument block, so a block of
  // one slot is built to call it for a single man. A graded sum of 300 with politics 80 gives 300
  // + 160 = 460.
  CBushou* e = const_cast<CBushou*>(b);
  ListArg block[1] = {reinterpret_cast<ListArg>(e)};
  return BushouGradedSumKey(block) + 2 * b->GetPolitics();
}
int GovernorSortKey(ListArg* block) { return GovernorKey(ListElement<CBushou>(block)); }

// The officers of the force's cities who serve the force and whom the
// players' slots hold.
void CollectPlayerOfficersOf(CBushouList& out, CKunshu* force) {
  CFilterArg arg(force);
  out.SetPlayerBushou(BushouOfKunshu, arg, 0);
}

// A disliked officer the ruler might act against: serving his force, not
// of his kin, a player's, and no friend of his.
CBushou* DislikedPlayerVassal(const CBushou* ruler, int maxLoyalty) {
  // Null, not the none officer, means nobody qualifies here, so callers need only a plain pointer
  // test.
  CBushou* t = GetDislikedFor(const_cast<CBushou*>(ruler), 12);
  // A grudge outlasts the service: one who has left the force, or is no
  // longer a vassal in it, is not the ruler's to rob or to send away.
  if (!IsValidBushou(t) || t->GetKunshu() != ruler->GetKunshu() || !t->IsVassal()) return nullptr;
  // The loyalty limit is inclusive: with a limit of 90, loyalty 90 still qualifies and 91 does
  // not.
  if (t->IsRelativeOf(ruler) || !t->IsPlayer() || t->GetLoyalty() > maxLoyalty) return nullptr;
  if (ruler->GetIntimacy(t) > 50) return nullptr;
  return t;
}

// Orders vassals for titles. The strategist's post is tested before the governor's, so one man
// never earns both bonuses. War 80, intelligence 91, grade 3 and the strategist's post give 80 +
// 10 * (1 + 3 + 2) = 140.
int TitleOrderKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  const int role = b->IsGunshi() ? 2 : b->IsTaishu() ? 1 : 0;
  return b->GetWar() + 10 * ((b->GetIntelligence() > 90 ? 1 : 0) + b->GetGrade() + role);
}

int ShareKey(ListArg* block) { return CityPlanWord::GetShare(ListElement<CToshi>(block)->GetPolicyWord()); }

// Two rounds of income plus the stock, less two rounds of the listed officers' salaries. Income
// 1500, gold 2000 and salaries of 1800 leave 3000 + 2000 - 3600 = 1400. The result can be
// negative.
int CityVassalStipendRoom(const CToshi* city, const CBushouList& vassals) {
  int salaries = 0;
  for (CGameObject* o : vassals) salaries += static_cast<CBushou*>(o)->GetSalary();
  return 2 * city->GetGoldIncome() + city->GetGold() - 2 * salaries;
}

// The governor plan's choice: the officer and his city.
class CGovernorChoice : public CPlanChoice {
 public:
  // A later actor replaces the earlier one, so this choice holds a single officer. Both fields
  // start as none objects rather than null.
  void AddActor(CGameObject* actor) override { officer = static_cast<CBushou*>(actor); }
  void SetTarget(CGameObject* t) override { city = static_cast<CToshi*>(t); }
  CBushou* officer = NoneBushou();
  CToshi* city = NoneToshi();
};

// The monthly processing decides what a ruler can spare for an officer; the
// plan borrows that choice without running a month.
class CGiftChooser : public CSubPhase {
 public:
  using CSubPhase::CSubPhase;
  void Run() override {}
};

// Gives every plan class a creator of the same signature, which is what the table of plans stores.
template <typename T>
CCommandPlan* MakePlanOf(CTask* parent, CBushou* officer) {
  return new T(parent, officer);
}

}  // namespace

// ---- gifts ----

CGrantItemPlan::CGrantItemPlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_BESTOW, officer) {}

CBushou* CGrantItemPlan::FindReceiver() const {
  CBushouList players(50);
  CollectPlayerOfficersOf(players, GetBushou()->GetKunshu());
  if (players.IsEmpty()) return NoneBushou();
  CBushou* disliked = GetDislikedFor(GetBushou(), 1);
  // He is taken out before the sort, so the next least loyal officer can move up in his place.
  if (IsValidBushou(disliked)) players.Remove(disliked);
  if (players.IsEmpty()) return NoneBushou();
  players.Sort0(BushouLoyaltyKey, 1);
  CBushou* first = players.GetHead();
  CItemList held(10);
  // Only the least loyal officer is looked at. If he holds five treasures the search ends with
  // none, and the second in line is not tried.
  return first->CollectItems(held) < kMaxTreasuresForGift ? first : NoneBushou();
}

CItem* CGrantItemPlan::FindGift(CBushou* receiver) const {
  CItemList owned(10);
  if (GetBushou()->CollectItems(owned) < 3) return NoneItem();
  // The chooser takes a task it may modify as its parent, while this method is const, hence the
  // cast.
  CGiftChooser chooser(const_cast<CGrantItemPlan*>(this));
  return chooser.ChooseRulerGift(GetBushou(), receiver);
}

// The cheap tests and the 20 percent draw come before the searches. Both finds report failure with
// a none object, so the results are tested with IsValid and not against null.
bool CGrantItemPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(14, 5)) return false;
  CBushou* ruler = GetBushou();
  CKunshu* force = ruler->GetKunshu();
  if (!IsValidKunshu(force) || !force->IsPlayer()) return false;
  if (ruler->GetStrategyTendency() == kSelfishTendency || !Chance(20, 0)) return false;
  m_target = FindReceiver();
  if (!IsValidBushou(m_target)) return false;
  m_item = FindGift(m_target);
  return IsValidItem(m_item);
}

CTask* CGrantItemPlan::MakeAction() {
  if (!IsValidBushou(m_target) || !IsValidItem(m_item)) return nullptr;
  return new CJuyoAction(this, GetBushou(), m_target, m_item);
}

// ---- confiscation ----

CConfiscatePlan::CConfiscatePlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_CONFISCATE, officer) {}

// Loyalty up to 90 leaves an officer open to confiscation, a far looser limit than the 50 used for
// dismissal.
bool CConfiscatePlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(12, 3)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force) || !force->IsPlayer()) return false;
  m_target = DislikedPlayerVassal(GetBushou(), 90);
  return m_target && m_target->HasItems();
}

CTask* CConfiscatePlan::MakeAction() {
  if (!m_target) return nullptr;
  CItemList items(10);
  // At least two treasures are needed because the dearest is set aside. With exactly two, the
  // cheaper one is taken.
  if (m_target->CollectItems(items) < 2) return nullptr;
  // The most valuable treasure is never taken.
  items.Sort0(ItemPriceKey, 0);
  // The descending sort has put the highest price at the head, so this drops it from the draw.
  // Without the sort a random treasure would be spared instead.
  items.RemoveHead();
  CItem* item = items.GetRandom();
  if (!IsValidItem(item)) return nullptr;
  return new CBosshuuAction(this, GetBushou(), m_target, item);
}

// ---- dismissal ----

CDismissPlan::CDismissPlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_DISMISS, officer) {}

bool CDismissPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(12, 4)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force) || !force->IsPlayer()) return false;
  m_target = DislikedPlayerVassal(GetBushou(), 50);
  if (!m_target) return false;
  CBushouList vassals(50);
  // A force must have at least ten vassals before its ruler sends one away; with nine the plan
  // does not start.
  return vassals.SetKunshuBushou0(force, BushouIsVassal, 0) >= 10;
}

// The last draw can still call the dismissal off. At loyalty 50, the highest Start accepts, the
// chance of that is (100 - 50) / 2 = 25 percent, and at loyalty 0 it is 50 percent.
CTask* CDismissPlan::MakeAction() {
  if (!m_target) return nullptr;
  // The lower his loyalty, the likelier the ruler thinks better of it.
  if (Chance(std::max(100 - m_target->GetLoyalty(), 0) / 2, 0)) return nullptr;
  // The action takes a list of officers, so the single target is wrapped in one.
  CBushouList one(50);
  one.AddTail(m_target);
  return new CKaikoAction(this, GetBushou(), one);
}

// ---- the strategist ----

CStrategistPlan::CStrategistPlan(CTask* parent, CBushou* officer)
    : CAppointPlan(parent, CMD_APPOINT_STRATEGIST, officer) {}

bool CStrategistPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(6, 2)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  // The mask has one bit per status, so governors and ordinary officers are gathered and the
  // present strategist is left out.
  m_candidates.SetKunshuBushou1(force, BushouStatusIn, (1 << STATUS_TAISHU) | (1 << STATUS_IPPAN), 0);
  // Counted before the loyalty and intelligence filters, so this measures the size of the staff
  // and not the number of fit men. The list is emptied on refusal so that no unfiltered candidates
  // stay behind.
  if (m_candidates.GetCount() < 7) {
    m_candidates.RemoveAll();
    return false;
  }
  KeepInRange(m_candidates, BushouLoyaltyInRange, 80, 110);
  CBushou* present = force->GetGunshi();
  // A newcomer must beat the present strategist by at least one point, within 80 to 110. A present
  // intelligence of 84 asks for 85, one of 60 still asks for 80, and one of 110 is capped at 110.
  const int floor = IsValidBushou(present) ? std::max(std::min(present->GetIntelligence() + 1, 110), 80) : 80;
  KeepInRange(m_candidates, BushouIntelligenceInRange, floor, 110);
  return RemoveDislikedBushou(m_candidates) != 0;
}

CTask* CStrategistPlan::MakeAction() {
  CBushou* present = GetBushou()->GetKunshu()->GetGunshi();
  CBushouList ranked(50);
  ranked.Assign(m_candidates);
  // The present strategist competes too, because the graded key can rank him above a man of higher
  // plain intelligence. If he comes out first, no action is made.
  if (IsValidBushou(present)) ranked.AddTail(present);
  if (ranked.IsEmpty()) return nullptr;
  ranked.Sort0(BushouGradedIntelligenceKey, 0);
  CBushou* first = ranked.GetHead();
  if (first == present) return nullptr;
  return new CGunshiAction(this, GetBushou(), first);
}

// ---- governors ----

CGovernorPlan::CGovernorPlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_APPOINT_GOVERNOR, officer) {}

// Used when no city needs a new governor. It leaves exactly one officer and one city in the member
// lists, which is the shape MakeAction looks for to appoint him directly.
bool CGovernorPlan::FindMissionCandidate() {
  CBushou* ruler = GetBushou();
  CBushouList players(50), fit(50);
  CollectPlayerOfficersOf(players, ruler->GetKunshu());
  for (CGameObject* o : players) {
    auto* p = static_cast<CBushou*>(o);
    if (p->GetMissionCode() != kGovernorMission || !p->IsIppan()) continue;
    CToshi* here = p->GetToshi();
    if (!IsValidToshi(here)) continue;
    CBushou* g = here->GetTaishu();
    // A city without a valid governor, or one governed by the ruler himself, offers no post to
    // take over.
    if (!IsValidBushou(g) || g == ruler) continue;
    // An equal key is enough: only an officer weighing less than the governor is passed over.
    if (GovernorKey(p) < GovernorKey(g) || !IsTaishuCandidateFor(p, ruler, here)) continue;
    fit.AddTail(p);
  }
  if (fit.IsEmpty()) return false;
  fit.Sort0(GovernorSortKey, 0);
  m_candidates.RemoveAll();
  m_candidates.AddTail(fit.GetHead());
  m_cities.RemoveAll();
  m_cities.AddTail(fit.GetHead()->GetToshi());
  return true;
}

bool CGovernorPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(2, 1)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  CToshiList own(10);
  force->GetToshiList(own);
  m_cities.RemoveAll();
  for (CGameObject* o : own) {
    auto* t = static_cast<CToshi*>(o);
    CBushou* g = t->GetTaishu();
    // A city is open when it has no valid governor or when its governor's value is 900 or less; at
    // 901 he keeps his post.
    if (!IsValidBushou(g) || g->GetTaishuValue() <= 900) m_cities.AddTail(t);
  }
  m_count = m_cities.GetCount();
  if (m_count > 0) {
    m_candidates.SetKunshuBushou0(force, BushouIsIppan, 0);
    KeepInRange(m_candidates, BushouLoyaltyInRange, 80, 110);
    KeepInRange(m_candidates, BushouPoliticsInRange, 60, 110);
  } else if (!FindMissionCandidate()) {
    return false;
  }
  // This also applies to the single mission candidate, so a disliked one ends the plan here.
  return RemoveDislikedBushou(m_candidates) != 0;
}

// Lists the candidates who may govern this city, best governor key first. The return value only
// says whether there is anyone; it is not a count.
int CGovernorPlan::CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) {
  auto* city = static_cast<CToshi*>(target);
  const bool frontier = IsBorderCity(city) != 0;
  out.RemoveAll();
  for (CGameObject* o : actors) {
    auto* b = static_cast<CBushou*>(o);
    // Away from the border a city wants an administrator, not a warrior.
    if (!frontier && b->GetWar() > 70) continue;
    if (IsTaishuCandidateFor(b, GetBushou(), city)) out.AddTail(b);
  }
  out.Sort0(GovernorSortKey, 0);
  return out.IsEmpty() ? 0 : 1;
}

CTask* CGovernorPlan::MakeAction() {
  CBushou* ruler = GetBushou();
  // One officer and one city may also come from the ordinary search, so the mission's conditions
  // are tested again before taking the shortcut. The shortcut skips both the general choice and
  // the strategist's talk.
  if (m_candidates.GetCount() == 1 && m_cities.GetCount() == 1) {
    CBushou* p = m_candidates.GetHead();
    CToshi* city = m_cities.GetHead();
    CBushou* g = city->GetTaishu();
    // Weighed as the mission's start weighs them: he listed first, so a
    // governor of equal weight ranks below him.
    if (p->IsPlayer() && p->IsIppan() && p->GetMissionCode() == kGovernorMission && IsValidBushou(g) && g != ruler &&
        GovernorKey(g) <= GovernorKey(p))
      return new CTaishuAction(this, ruler, p, city);
  }
  // Cities with the largest share come first in the list given to ChooseForTargets.
  m_cities.Sort0(ShareKey, 0);
  CGovernorChoice choice;
  if (!ChooseForTargets(choice, m_candidates, m_cities, 1)) return nullptr;
  // Both fields must be set before the consultation, since AskStrategistToPickTarget reads them.
  m_chosen = choice.officer;
  m_city = choice.city;
  // The list is rebuilt for the chosen city, so the strategist is offered only men who could take
  // that very post.
  CBushouList fit(50);
  CollectActorsForTarget(fit, m_candidates, m_city);
  ConsultPlayerStrategist(choice, fit, fit);
  return new CTaishuAction(this, ruler, m_chosen, m_city);
}

// The targets offered here are officers, not cities. Returns 0 when no talk can take place, 2 when
// the pick matches the ruler's choice and 1 when it differs. The pick does not alter m_chosen, so
// the appointment stands either way.
int CGovernorPlan::AskStrategistToPickTarget(CBushou* s, CPlanChoice& /*choice*/, const CGameObjectList& targets) {
  CBushouList three(50);
  if (!IsValidBushou(m_chosen) || !MakeChoiceList(three, targets, m_chosen, s)) return 0;
  CBushou* a = GetBushou();
  ShowBushouSpeech(a, FormatWorldMessage(25101, {a, s, m_city}));
  CBushou* pick = ChooseBushouFromList(three, FormatWorldMessage(25102, {m_city}));
  ShowBushouSpeech(s, FormatWorldMessage(25103, {s, a, pick}));
  if (pick == m_chosen) {
    ShowBushouSpeech(a, FormatWorldMessage(25104, {a, s, pick}));
    return 2;
  }
  ShowBushouSpeech(a, FormatWorldMessage(25105, {a, s, pick, m_chosen}));
  return 1;
}

// ---- general titles ----

CGeneralTitlePlan::CGeneralTitlePlan(CTask* parent, CBushou* officer)
    : CAppointPlan(parent, CMD_GENERAL_RANK, officer) {}

bool CGeneralTitlePlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(3, 4)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  CRank* rank = force->GetRank();
  if (!IsValidRank(rank) || rank->GetId() == kNoRank) return false;
  return m_vassals.SetKunshuBushou0(force, BushouIsVassal, 0) > 0;
}

CTask* CGeneralTitlePlan::MakeAction() {
  CKunshu* force = GetBushou()->GetKunshu();
  CShougunList titles(10), allowed(10);
  titles.SetFreeShougun(force, 1, 0);
  // The titles his vassals already hold are handed out again with the free
  // ones: otherwise every newly freed title would strip the holders of all
  // the others.
  allowed.SetFreeShougun(force, 0, 0);
  // A held title joins the pool only if the force is allowed it and it is not listed already; a
  // duplicate would be given to two men.
  for (CGameObject* o : m_vassals) {
    CShougun* held = static_cast<CBushou*>(o)->GetShougun();
    if (IsValidShougun(held) && allowed.Contains(held) && !titles.Contains(held)) titles.AddTail(held);
  }
  if (titles.IsEmpty()) return nullptr;
  // Officers run from the highest key down and titles from the lowest index up, so pairing the two
  // lists from their heads gives the first title to the foremost vassal.
  m_vassals.Sort0(TitleOrderKey, 0);
  titles.Sort0(ShougunIndexKey, 1);
  CBushouList given(50);
  bool changes = false;
  for (CGameObject* o : m_vassals) {
    CShougun* title = titles.IsEmpty() ? NoneShougun() : titles.RemoveHead();
    CShougun* held = static_cast<CBushou*>(o)->GetShougun();
    // With no title left, the officer counts as a change only if he would lose one. With two
    // titles and three vassals, the third matters only when he holds a title now.
    changes = changes || (IsValidShougun(title) ? title != held : IsValidShougun(held));
    // The new title is stored on the officer himself because the action receives only the list of
    // officers. The none title is stored as well, for those who get nothing.
    PendingShougun::StoreIn(o, title);
    given.AddTail(o);
  }
  // Titles as they stand: the ruler spends nothing on a ceremony.
  if (!changes) return nullptr;
  return new CShougunAction(this, GetBushou(), given);
}

// ---- stipends ----

CStipendPlan::CStipendPlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_STIPEND, officer) {}

bool CStipendPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(6, 6)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  CToshiList own(10);
  force->GetToshiList(own);
  m_candidates.RemoveAll();
  for (CGameObject* o : own) {
    auto* t = static_cast<CToshi*>(o);
    CBushouList vassals(50);
    vassals.SetToshiBushou0(t, BushouIsVassal, 0);
    // The room must exceed 1000, so a city with exactly 1000 is skipped along with all its
    // vassals.
    if (CityVassalStipendRoom(t, vassals) <= 1000) continue;
    for (CGameObject* v : vassals) {
      auto* b = static_cast<CBushou*>(v);
      if (b->GetLoyalty() < 100 && b->GetSalary() < 250) m_candidates.AddTail(b);
    }
  }
  return RemoveDislikedBushou(m_candidates) != 0;
}

CTask* CStipendPlan::MakeAction() {
  if (m_candidates.IsEmpty()) return nullptr;
  m_candidates.Sort0(BushouLoyaltyKey, 1);
  // The ascending sort puts the least loyal first, so cutting the list keeps those who need the
  // raise most. A negative capacity is treated as zero, and the list is then empty, hence the
  // second test.
  m_candidates.Truncate(std::max(GetLeaderCapacity(), 0));
  if (m_candidates.IsEmpty()) return nullptr;
  return new CHourokuAction(this, GetBushou(), m_candidates);
}

// ---- the council ----

CCouncilPlan::CCouncilPlan(CTask* parent, CBushou* officer) : CAppointPlan(parent, CMD_COUNCIL, officer) {}

bool CCouncilPlan::Start() {
  if (!CAppointPlan::Start() || !PlanGate(2, 2)) return false;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  m_governed.SetKunshuToshi0(force, ToshiHasTaishu, 0);
  return !m_governed.IsEmpty();
}

// Decides in stages: a player's governor may be told to wait or kept waiting, then the present
// order is kept unless there is cause to change it, and only then is a new policy picked by the
// city's scores. Returning the present word means no change.
std::uint32_t CCouncilPlan::DecideDelegation(CToshi* k, CBushou* g) {
  const PackedCityValue present = PackedCityValue::FromToshi(k);
  const int d = k->GetDelegation();
  const bool frontier = IsBorderCity(k) != 0;
  const bool shortage = IsGoldShort(k) || IsFoodShort(k);
  auto order = [](int policy, CToshi* target) {
    PackedCityValue v;
    v.SetPolicy(policy);
    v.SetTargetToshi(target);
    return v.GetWord();
  };
  // A player's governor who has served poorly is told to wait for orders.
  if (d != 5 && g->IsPlayer() && g->GetTaishuValue() <= 920 && Chance(std::max(100 - g->GetLoyalty(), 0), 0))
    return order(5, NoneToshi());

  // A waiting player's governor stays so with a chance of 100 less his loyalty: at loyalty 70, 30
  // percent. Otherwise his city goes through the tests below.
  if (d == 5 && g->IsPlayer() && !Chance(g->GetLoyalty(), 0)) return present.GetWord();
  // A margin for rulers of low ambition: ambition 9 gives 6, and 15 or more gives 0. It raises the
  // score that policy 1 must reach on the border.
  const int b = std::max(15 - g->GetAmbition(), 0);
  // These cases skip the score test: a shortage, policy 0, and policies 3 or 4 in a city that is
  // not on the border.
  bool reconsider = shortage || d == 0 || (!frontier && (d == 3 || d == 4));
  if (!reconsider) {
    // The order is kept while its score is below this mark: 70 inland, 40 on the border. On the
    // border under policy 1 with ambition 10 it is 40 + 5 = 45.
    const int threshold = (frontier ? 40 : 70) + (frontier && d == 1 ? b : 0);
    reconsider = GetCityPolicyScore(d, k) >= threshold;
  }
  if (!reconsider) return present.GetWord();

  if (!frontier) {
    if (GetCityPolicyScore(1, k) < 50 || shortage) return order(1, NoneToshi());
    if (GetCityPolicyScore(2, k) > 49) return order(0, NoneToshi());
    return order(2, NoneToshi());
  }
  // On the border the tests run in order. With ambition 5 the margin is 10: a policy 1 score under
  // 35 gives order 0, then a policy 3 score under 25 gives order 3, then a policy 1 score under 50
  // gives order 0 again, and otherwise order 4.
  if (shortage || GetCityPolicyScore(1, k) < b + 25) return order(0, NoneToshi());
  CToshiList around(10);
  CFilterArg arg(GetBushou()->GetKunshu());
  around.SetNeighbourToshi(k, ToshiIsNotOwnedBy, arg, 0);
  around.Shuffle(3);
  // The present target stays unless a neighbour passes IsCutCity; the shuffle decides which one is
  // taken when several do.
  CToshi* target = k->GetDelegationTarget();
  for (CGameObject* o : around) {
    if (IsCutCity(static_cast<CToshi*>(o))) {
      target = static_cast<CToshi*>(o);
      break;
    }
  }
  if (GetCityPolicyScore(3, k) < 25) return order(3, target);
  if (GetCityPolicyScore(1, k) < b + 40) return order(0, NoneToshi());
  return order(4, target);
}

CTask* CCouncilPlan::MakeAction() {
  CCouncilChoice choice;
  for (CGameObject* o : m_governed) {
    auto* k = static_cast<CToshi*>(o);
    CBushou* g = k->GetTaishu();
    if (!IsValidBushou(g)) continue;
    const PackedCityValue wanted(DecideDelegation(k, g));
    // Policy and target are compared together, so a new target under the same policy still counts
    // as a new order.
    if (wanted == PackedCityValue::FromToshi(k)) continue;
    wanted.StoreIn(g);
    choice.AddActor(g);
  }
  if (choice.governors.IsEmpty()) return nullptr;
  // The orders travel with the governors, so there is no separate list of targets to pass.
  CToshiList none(10);
  ConsultPlayerStrategist(choice, choice.governors, none);
  return new CHyoujouAction(this, GetBushou(), choice.governors);
}

int CCouncilPlan::AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& /*targets*/) {
  auto* council = dynamic_cast<CCouncilChoice*>(&choice);
  if (!council || council->governors.IsEmpty()) return 0;
  CBushou* g = council->governors.GetRandom();
  CToshi* k = g->GetToshi();
  PackedCityValue proposed;
  // Reads back the order MakeAction stored on the governor before the consultation; without one
  // there is nothing to discuss.
  if (!IsValidToshi(k) || !PackedCityValue::Of(g, proposed)) return 0;
  const int d = k->GetDelegation();
  CBushou* a = GetBushou();
  ShowBushouSpeech(a, FormatWorldMessage(25106, {a, s, k}));
  // Standing by is the ruler's own sanction, never the strategist's advice.
  std::vector<int> offered;
  std::vector<std::string> names;
  for (int v = 0; v <= 4; ++v) {
    if (v == d) continue;
    offered.push_back(v);
    names.emplace_back(DelegationName(v));
  }
  int i = Services().presenter->AskChoice(FormatWorldMessage(25107, {k}), names);
  // An answer outside the list falls back to the first policy offered. Answers index the shortened
  // list: with policy 2 in force the offer is 0, 1, 3, 4, so answer 2 means policy 3.
  if (i < 0 || i >= static_cast<int>(offered.size())) i = 0;
  const int picked = offered[i];
  ShowBushouSpeech(s, FormatWorldMessageEx(25108, {DelegationName(picked)}, {}, {s, a}));
  // Only the policy is compared; the target city plays no part in whether the two agree.
  if (picked == proposed.GetPolicy()) {
    ShowBushouSpeech(a, FormatWorldMessageEx(25109, {DelegationName(picked)}, {}, {a, s}));
    return 2;
  }
  const char* mine = DelegationName(std::clamp(proposed.GetPolicy(), 0, 5));
  ShowBushouSpeech(a, FormatWorldMessageEx(25110, {mine}, {}, {a, s, k}));
  return 1;
}

std::span<const PlanEntry> RulerAppointPlans() {
  // The returned span points into this array, so it must be static to outlive the call.
  static constexpr PlanEntry kPlans[] = {
      {STRATEGY_KUNSHU, CMD_STIPEND, &MakePlanOf<CStipendPlan>},
      {STRATEGY_KUNSHU, CMD_CONFISCATE, &MakePlanOf<CConfiscatePlan>},
      {STRATEGY_KUNSHU, CMD_BESTOW, &MakePlanOf<CGrantItemPlan>},
      {STRATEGY_KUNSHU, CMD_APPOINT_STRATEGIST, &MakePlanOf<CStrategistPlan>},
      {STRATEGY_KUNSHU, CMD_APPOINT_GOVERNOR, &MakePlanOf<CGovernorPlan>},
      {STRATEGY_KUNSHU, CMD_DISMISS, &MakePlanOf<CDismissPlan>},
      {STRATEGY_KUNSHU, CMD_GENERAL_RANK, &MakePlanOf<CGeneralTitlePlan>},
      {STRATEGY_KUNSHU, CMD_COUNCIL, &MakePlanOf<CCouncilPlan>},
  };
  return kPlans;
}
