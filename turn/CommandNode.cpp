/*
 * Runs an officer's command as a chain of actions and holds the decision helpers that the
 * computer-led plans share. A node makes an action, checks it, hands control to it or discards it,
 * and control goes back to the parent once the node's state says it has ended. Plans fill a choice
 * of actors and a target, and may let a player who is the force's strategist answer for the
 * officer. The later functions measure cities and forces, mostly from soldiers and packed plan
 * words, and the last part recycles the memory of pending plans.
 */
#include "turn/CommandNode.h"

#include "platform/mfc/Collections.h"
#include "turn/CommandTreeProcess.h"
#include "turn/PlanWatch.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Presenter.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"
#include "world/ToshiRelationCache.h"

// ---- CCommandNode ----

// A node is made for its officer and command index by the player's strategy
// or a plan; none is made from another command, so there is no constructor
// that copies one.

bool CCommandNode::Check(int arg) { return CCommand::Check(arg) && IsValidToshi(GetBushou()->GetToshi()); }

// States 0, 1 and 2 are end states: 0 is left by a started action, 1 by a missing or refused one,
// and entering with any of them passes control to the parent. Any other state is turned into
// kMakeAction, and one action is tried per call.
void CCommandNode::Run() {
  if (m_state == 0 || m_state == 1 || m_state == 2) {
    SetNext(GetParent(), 0);
    return;
  }
  if (m_state != kMakeAction) m_state = kMakeAction;
  CTask* a = MakeAction();
  if (!a) {
    m_state = 1;
    SetNext(GetParent(), 0);
    return;
  }
  const bool started = a->RunCheck(-1);
  // The watcher is told of refused actions too, so this call has to stay above the delete below,
  // while the pointer still leads to a live object.
  TurnServices().planWatch->OnAction(*this, a, started);
  if (started) {
    // From here the action is on its way to run and the node must not delete it; a refused action
    // stays the node's own and is freed in the other branch.
    SetNext(a, 1);
    m_state = 0;
    m_refusedInARow = 0;
  } else {
    // OnDiscard belongs to CCommand, so a task of another kind is deleted without it. It must come
    // before the delete.
    if (auto* c = dynamic_cast<CCommand*>(a)) c->OnDiscard();
    delete a;
    m_state = 1;
    ++m_refusedInARow;
  }
  // Another action after the running one has ended, or in place of a refused
  // one: one refused transfer or piece of work must not end the month's
  // rebalancing or the city's work. The plans that ask for more use up a
  // city or workers with each action, so their walk ends; a node that would
  // make refused actions without end is stopped all the same.
  if (AfterAction() && (m_state == 0 || m_refusedInARow < kMaxRefusedInARow)) m_state = kMakeAction;
}

// ---- CCommandPlan ----

bool CCommandPlan::Check(int arg) { return CCommandNode::Check(arg) && !GetBushou()->IsPlayer(); }

// The reward shrinks as the strategist's value grows, but stays at 100 or more. With a value of 0
// the root is 10, so 1500 / 10 + 100 gives 250; with 800 the root is 30 and the reward is 150. For
// an invalid strategist the amount is still returned, though nobody receives it.
int CCommandPlan::RewardStrategist(CBushou* s) {
  const int v = IsValidBushou(s) ? s->GetGunshiValue() : 0;
  const int amount = 1500 / MaxInt(ISqrt(v + 100), 1) + 100;
  if (IsValidBushou(s)) s->AddGunshiValue(amount);
  return amount;
}

// Returns 0 when no talk took place, 1 when the player's answer differed from the officer's idea,
// and 2 when it matched. The strategist must be a player other than this officer, in the same
// city, and not yet consulted this month.
int CCommandPlan::ConsultPlayerStrategist(CPlanChoice& choice, const CBushouList& actors,
                                          const CGameObjectList& targets) {
  CBushou* a = GetBushou();
  CBushou* s = GetForceGunshi();
  if (!IsValidBushou(s) || s == a || s->IsConsultedThisMonth() || !s->IsPlayer() || s->GetToshi() != a->GetToshi())
    return 0;
  // The closer the officer feels to the strategist, the likelier he is to ask; the clamp keeps the
  // value usable as a percentage.
  if (!Chance(ClampInt(a->GetIntimacy(s), 0, 100), 0)) return 0;
  const int f = GetConsultFlags();
  const int e = RandomInt(101);
  int result = 0;
  // A roll of 51 or more asks about the actor, 31 to 50 about the target, and anything lower
  // starts a quiz. Bit 1 of the flags allows the first two and bit 2 the quiz. A roll that lands
  // on a forbidden kind gives 0 and is not moved to another kind.
  if (e >= 51)
    result = (f & 1) ? AskStrategistToPickActor(s, choice, actors) : 0;
  else if (e >= 31)
    result = (f & 1) ? AskStrategistToPickTarget(s, choice, targets) : 0;
  else
    result = (f & 2) ? TalkWithStrategist(s) : 0;
  // Only a matching answer uses up the month's consultation. After a 0 or a 1 the strategist stays
  // unmarked, so another plan can still turn to him.
  if (result == 2) {
    RewardStrategist(s);
    s->SetConsultedThisMonth();
  }
  return result;
}

// The roll is the same as in the full consultation, so the target question can still be drawn, and
// it then works on an empty list.
int CCommandPlan::ConsultPlayerStrategistOnActors(CPlanChoice& choice, const CBushouList& actors) {
  CBushouList none;
  return ConsultPlayerStrategist(choice, actors, none);
}

int CCommandPlan::ConsultPlayerStrategistOnly(CPlanChoice& choice) {
  CBushouList none;
  return ConsultPlayerStrategist(choice, none, none);
}

namespace {

// Both ranges include their ends. An officer inside the right range is a correct answer, one
// inside the other range a wrong one, and a value in neither is left out of the question. The last
// five numbers are message ids.
struct QuizKind {
  int value;  // 0 calm, 1 bravery, 2 duty
  int rightLow, rightHigh, otherLow, otherHigh;
  int question, prompt, answer, right, wrong;
};
// The first three rows look for a high value and the last three for a low one. The two ranges of a
// row must not overlap, or the correct officer could also be drawn as a wrong choice. In the first
// row a calm of 5 falls between the ranges, so such an officer is not used.
constexpr QuizKind kQuiz[6] = {
    {.value = 0,
     .rightLow = 6,
     .rightHigh = 7,
     .otherLow = 0,
     .otherHigh = 4,
     .question = 25111,
     .prompt = 25118,
     .answer = 25125,
     .right = 25127,
     .wrong = 25129},
    {.value = 1,
     .rightLow = 6,
     .rightHigh = 7,
     .otherLow = 0,
     .otherHigh = 4,
     .question = 25112,
     .prompt = 25119,
     .answer = 25125,
     .right = 25127,
     .wrong = 25130},
    {.value = 2,
     .rightLow = 12,
     .rightHigh = 15,
     .otherLow = 0,
     .otherHigh = 11,
     .question = 25113,
     .prompt = 25120,
     .answer = 25125,
     .right = 25127,
     .wrong = 25132},
    {.value = 0,
     .rightLow = 0,
     .rightHigh = 1,
     .otherLow = 2,
     .otherHigh = 7,
     .question = 25114,
     .prompt = 25121,
     .answer = 25126,
     .right = 25128,
     .wrong = 25133},
    {.value = 1,
     .rightLow = 0,
     .rightHigh = 1,
     .otherLow = 2,
     .otherHigh = 7,
     .question = 25115,
     .prompt = 25122,
     .answer = 25126,
     .right = 25128,
     .wrong = 25135},
    {.value = 2,
     .rightLow = 0,
     .rightHigh = 4,
     .otherLow = 5,
     .otherHigh = 15,
     .question = 25116,
     .prompt = 25123,
     .answer = 25126,
     .right = 25128,
     .wrong = 25136},
};

int QuizValue(const CBushou* b, int which) {
  return which == 0 ? b->GetCalm() : which == 1 ? b->GetBravery() : b->GetDuty();
}

}  // namespace

// Quizzes the player about the officers of the force: one who fits the drawn row is shown among
// two who do not. Returns 0 before anything is said if the force lacks suitable officers,
// otherwise 2 for the right pick and 1 for another.
int CCommandPlan::TalkWithStrategist(CBushou* s) {
  CBushou* a = GetBushou();
  const int k = RandomInt(6);
  // The last row is skipped for this tendency without drawing a new one, so the consultation
  // simply does not happen.
  if (k == 5 && a->GetPersonnelTendency() == 2) return 0;
  const QuizKind& q = kQuiz[k];
  CBushouList generals(50), right(50), wrong(50);
  generals.SetKunshuBushou1(a->GetKunshu(), BushouStatusIn, 1 << STATUS_IPPAN, 0);
  for (CGameObject* o : generals) {
    auto* b = static_cast<CBushou*>(o);
    const int v = QuizValue(b, q.value);
    if (v >= q.rightLow && v <= q.rightHigh) right.AddTail(b);
    if (v >= q.otherLow && v <= q.otherHigh) wrong.AddTail(b);
  }
  // Two wrong officers are shown, yet three are required, because MakeThreeChoices refuses a
  // shorter list.
  if (right.IsEmpty() || wrong.GetCount() < 3) return 0;
  CBushou* r = right.GetRandom();
  CBushouList choices(50);
  if (!MakeThreeChoices(choices, wrong, r)) return 0;
  // The last row's question and prompt also take the correct officer as a parameter; the other
  // rows must not reveal him.
  ShowBushouSpeech(a, k == 5 ? FormatWorldMessage(q.question, {a, s, r}) : FormatWorldMessage(q.question, {a, s}));
  const CString prompt = k == 5 ? FormatWorldMessage(q.prompt, {r}) : FormatWorldMessage(q.prompt);
  CBushou* chosen = ChooseBushouFromList(choices, prompt);
  ShowBushouSpeech(s, FormatWorldMessage(q.answer, {s, a, chosen}));
  if (chosen == r) {
    ShowBushouSpeech(a, FormatWorldMessage(q.right, {a, s, chosen}));
    return 2;
  }
  ShowBushouSpeech(a, FormatWorldMessage(q.wrong, {a, s, r}));
  return 1;
}

// Targets are tried in list order and the first one that finds actors wins, so the caller should
// put the preferred targets first.
int CCommandPlan::ChooseForTargets(CPlanChoice& choice, const CGameObjectList& actors, const CGameObjectList& targets,
                                   int n) {
  for (CGameObject* t : targets)
    if (ChooseForTarget(choice, actors, t, n)) return 1;
  return 0;
}

// Takes the first n actors found, in the order CollectActorsForTarget left them: with five found
// and n = 2, the first two are added. The choice is untouched when none is found, which lets
// ChooseForTargets go on to the next target with it.
int CCommandPlan::ChooseForTarget(CPlanChoice& choice, const CGameObjectList& actors, CGameObject* target, int n) {
  CGameObjectList found(actors.GetTypeCode(), 50);
  if (!CollectActorsForTarget(found, actors, target) || found.IsEmpty()) return 0;
  int i = 0;
  for (CGameObject* o : found) {
    if (i++ >= n) break;
    choice.AddActor(o);
  }
  choice.SetTarget(target);
  return 1;
}

// Builds a menu of the proposed object and two random others. The list needs three entries so that
// two remain when the proposed one is among them. `out` must be a different list from `list`,
// since it is emptied first.
int CCommandPlan::MakeThreeChoices(CGameObjectList& out, const CGameObjectList& list, CGameObject* proposed) {
  if (list.GetCount() < 3) return 0;
  out.RemoveAll();
  for (CGameObject* o : list)
    if (o != proposed) out.AddTail(o);
  out.Shuffle(1);
  out.Truncate(2);
  out.AddTail(proposed);
  // The second shuffle hides the proposed object, which would otherwise always stand last.
  out.Shuffle(1);
  return 1;
}

// Refuses a proposal that names the strategist or the plan's own officer. On failure `out` may be
// empty or hold two leftovers, so callers must go by the result.
int CCommandPlan::MakeChoiceList(CGameObjectList& out, const CGameObjectList& list, CGameObject* proposed,
                                 CBushou* strategist) {
  out.RemoveAll();
  if (proposed == strategist || proposed == GetBushou()) return 0;
  if (!MakeThreeChoices(out, list, proposed)) return 0;
  // The random draw may have picked the strategist himself. Taking him out leaves two entries, and
  // the result is then 0 rather than a shorter menu.
  out.Remove(strategist);
  return out.GetCount() >= 3 ? 1 : 0;
}

namespace {
// The element at the index the choice menu answers over the list's names.
template <class T>
T* ChooseFromNames(const CGameObjectList& list, const char* prompt, T* none) {
  // Names are added in list order, so the menu's answer is also the index into the list. An empty
  // list shows no menu, and an answer outside the list gives the `none` object instead of a null
  // pointer.
  std::vector<std::string> names;
  for (CGameObject* o : list) names.emplace_back(static_cast<T*>(o)->GetName());
  if (names.empty()) return none;
  const int i = Services().presenter->AskChoice(prompt, names);
  return i >= 0 && i < list.GetCount() ? static_cast<T*>(list.GetAt(i)) : none;
}
}  // namespace

CBushou* CCommandPlan::ChooseBushouFromList(const CBushouList& list, const char* prompt) {
  return ChooseFromNames(list, prompt, NoneBushou());
}
CKunshu* CCommandPlan::ChooseKunshuFromList(const CKunshuList& list, const char* prompt) {
  return ChooseFromNames(list, prompt, NoneKunshu());
}
CToshi* CCommandPlan::ChooseToshiFromList(const CToshiList& list, const char* prompt) {
  return ChooseFromNames(list, prompt, NoneToshi());
}

// A null command name falls back to the plan's own name in the prompt.
CBushou* CActionPlan::AskPlayerChoice(const CBushouList& list, CBushou* chooser, const char* commandName) {
  const CString prompt = FormatWorldMessageEx(25059, {commandName ? commandName : GetName()}, {});
  CBushou* chosen = ChooseBushouFromList(list, prompt);
  ShowBushouSpeech(chooser, FormatWorldMessage(25060, {chooser, GetBushou(), chosen}));
  return chosen;
}

// Uses the result codes of the consultation: 0 when no menu could be built, 2 when the player
// picks the proposed officer, 1 otherwise. The picked officer is passed to `otherChoice` for the
// reply but is not returned.
int CActionPlan::PickActorWithStrategist(CBushou* s, const CBushouList& actors, CBushou* proposed, const char* proposal,
                                         CString (*otherChoice)(CActionPlan&, CBushou*), const char* commandName) {
  CBushouList three(50);
  if (!MakeChoiceList(three, actors, proposed, s)) return 0;
  // Spoken only after the menu is known to exist, so a failed attempt leaves no proposal hanging
  // without a question.
  ShowBushouSpeech(GetBushou(), proposal);
  CBushou* pick = AskPlayerChoice(three, s, commandName);
  if (pick == proposed) {
    ShowBushouSpeech(GetBushou(), FormatWorldMessage(25062, {GetBushou(), s, pick}));
    return 2;
  }
  ShowBushouSpeech(GetBushou(), otherChoice(*this, pick));
  return 1;
}

// `bit` is a mask: if it has several bits, one match is enough for 1.
int CCommandPlan::RelationBit(CToshi* city, int bit) const {
  CToshiRelationCache cache;
  return (cache.GetBits(GetBushou()->GetKunshu(), city, 0) & bit) ? 1 : 0;
}

int CCommandPlan::IsGoldShort(CToshi* city) {
  return IsValidToshi(city) && CityPlanWord::IsGoldShort(city->GetPolicyWord()) ? 1 : 0;
}
int CCommandPlan::IsFoodShort(CToshi* city) {
  return IsValidToshi(city) && CityPlanWord::IsFoodShort(city->GetPolicyWord()) ? 1 : 0;
}

// Unlike IsForceLeadMarked, this does not rule out a force led by a player.
int CCommandPlan::IsForceMarked() const {
  CKunshu* k = GetBushou()->GetKunshu();
  return IsValidKunshu(k) && ForcePlanWord::IsLeadMarked(k->GetPlanWord()) ? 1 : 0;
}

CBushou* CCommandPlan::GetCommander(int index) const {
  return GetCityCommander(index, GetBushou(), GetBushou()->GetToshi());
}

// How many times the officer can pay the leader's cost, rounded down: 250 points at a cost of 100
// give 2. A cost of zero or less means no limit and avoids the division.
int CCommandPlan::GetLeaderCapacity() const {
  const int cost = GetLeaderCost();
  return cost > 0 ? GetBushou()->GetActionPoints() / cost : 0x7FFFFFFF;
}

int CCommandPlan::DislikesFor(CBushou* other, int months) const {
  return GetDislikedFor(GetBushou(), months) == other ? 1 : 0;
}

// Drops the officer disliked for at least two months. The result says whether anyone is left in
// the list, not whether somebody was removed.
int CCommandPlan::RemoveDislikedBushou(CBushouList& list) const {
  CBushou* d = GetDislikedFor(GetBushou(), 2);
  if (IsValidBushou(d)) list.Remove(d);
  return list.IsEmpty() ? 0 : 1;
}

// Counts a dislike of any length, whereas DislikesFor and RemoveDislikedBushou ask for a number of
// months.
int CCommandPlan::DislikesCityHead(CToshi* city) const {
  CBushou* d = GetBushou()->GetDislikedBushou();
  if (!IsValidBushou(d) || !IsValidToshi(city)) return 0;
  return (d == city->GetTaishu() || d == city->GetRuler()) ? 1 : 0;
}

int CCommandPlan::DislikesKunshuRuler(CKunshu* force) const {
  CBushou* d = GetBushou()->GetDislikedBushou();
  return IsValidBushou(d) && IsValidKunshu(force) && force->GetRuler() == d ? 1 : 0;
}

// Closed until more than `first` months have passed. With `every` above 1, officers take turns by
// id: for id 7 and every 3, the gate opens when the month leaves a remainder of 1, so with first =
// 4 it opens in month 7, then 10. With 0 or 1 it stays open after the start.
int CCommandPlan::PlanGate(int first, int every) const {
  const int played = GetElapsedMonths();
  if (played <= first) return 0;
  if (every > 1) return (GetBushou()->GetId() % every) == (played % every) ? 1 : 0;
  return 1;
}

// Both results are cleared first, so an invalid force yields empty totals and a share sum of 0.
void CCommandPlan::GetForceResourceTotals(ResourceTriple& totals, int& shareSum) const {
  totals = ResourceTriple();
  shareSum = 0;
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return;
  CToshiList cities;
  force->GetToshiList(cities);
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* city = cities.GetAt(i);
    ResourceTriple stocks;
    stocks.ReadFromCity(city);
    totals.Add(stocks);
    shareSum += CityPlanWord::GetShare(city->GetPolicyWord());
  }
}

// `totals` and `shareSum` should come from the same GetForceResourceTotals call, because the
// city's share is weighed against that sum. Each resource is then capped.
void CCommandPlan::GetCityResourceShare(ResourceTriple& out, const CToshi* city, const ResourceTriple& totals,
                                        int shareSum) {
  out.SetScaled(totals, CityPlanWord::GetShare(city->GetPolicyWord()), shareSum);
  const ResourceTriple cap(ResourceTriple::kCap, ResourceTriple::kCap, ResourceTriple::kCap);
  out.SetMin(out, cap);
}

int CCommandPlan::IsBushouOrRelative(const CBushou* officer, int number) {
  CGameData* d = Data();
  CBushou* b = d ? d->GetBushou(number) : NoneBushou();
  return IsValidBushou(b) && IsValidBushou(officer) && (b == officer || officer->IsRelativeOf(b)) ? 1 : 0;
}

// Negative entries are empty places in the tables and are skipped.
int CCommandPlan::CollectProvinceCities(CToshiList& out, const int* provinces, int count) {
  CGameData* d = Data();
  CShuuList list;
  for (int i = 0; d && i < count; ++i)
    if (provinces[i] >= 0) list.AddTail(d->GetShuu(provinces[i]));
  return out.SetShuuListToshi0(list, nullptr, 0);
}

namespace {

// Where particular officers would rather go. The numbers are officers and
// provinces of the scenario data.
struct PreferredProvinces {
  // Matched against the plan's officer and also his relatives; -1 fills unused places.
  int officer;
  int provinces[3];
};
const PreferredProvinces kPreferredProvinces[5] = {
    {3, {0, 11, 16}}, {41, {14, -1, -1}}, {88, {1, 5, -1}}, {130, {3, -1, -1}}, {207, {7, 12, 15}},
};

enum PreferredKind {
  PREFER_CITY_OF,            // the city of an officer while he is active
  PREFER_PROVINCES,          // the cities of the provinces
  PREFER_GROUP,              // the cities of the active ones of three officers
  PREFER_CITY_OR_PROVINCES,  // an officer's city, else the provinces
  PREFER_CITY_OR_GROUP,      // the first officer's city, else the group
};
// Looked up by the id of the other officer. Which of the two arrays counts depends on `kind`, and
// the unused one holds -1.
struct PreferredByOther {
  int other;
  PreferredKind kind;
  int officers[3];
  int provinces[3];
};
const PreferredByOther kPreferredByOther[28] = {
    {1, PREFER_CITY_OF, {369, -1, -1}, {-1, -1, -1}},   {5, PREFER_PROVINCES, {-1, -1, -1}, {0, 9, -1}},
    {13, PREFER_GROUP, {346, 67, 317}, {-1, -1, -1}},   {22, PREFER_CITY_OR_PROVINCES, {363, -1, -1}, {10, -1, -1}},
    {73, PREFER_CITY_OF, {189, -1, -1}, {-1, -1, -1}},  {104, PREFER_PROVINCES, {-1, -1, -1}, {11, -1, -1}},
    {129, PREFER_GROUP, {413, 18, 428}, {-1, -1, -1}},  {135, PREFER_CITY_OR_GROUP, {374, 385, 9}, {-1, -1, -1}},
    {142, PREFER_CITY_OF, {463, -1, -1}, {-1, -1, -1}}, {163, PREFER_PROVINCES, {-1, -1, -1}, {11, 16, -1}},
    {169, PREFER_GROUP, {363, 256, 473}, {-1, -1, -1}}, {170, PREFER_CITY_OR_PROVINCES, {110, -1, -1}, {1, -1, -1}},
    {186, PREFER_CITY_OF, {443, -1, -1}, {-1, -1, -1}}, {201, PREFER_PROVINCES, {-1, -1, -1}, {2, 8, -1}},
    {203, PREFER_GROUP, {319, 324, 313}, {-1, -1, -1}}, {209, PREFER_CITY_OR_GROUP, {181, 80, 152}, {-1, -1, -1}},
    {214, PREFER_CITY_OF, {316, -1, -1}, {-1, -1, -1}}, {220, PREFER_PROVINCES, {-1, -1, -1}, {7, -1, -1}},
    {221, PREFER_GROUP, {352, 256, 466}, {-1, -1, -1}}, {255, PREFER_CITY_OR_PROVINCES, {431, -1, -1}, {1, -1, -1}},
    {286, PREFER_CITY_OF, {505, -1, -1}, {-1, -1, -1}}, {296, PREFER_PROVINCES, {-1, -1, -1}, {5, -1, -1}},
    {305, PREFER_GROUP, {444, 381, 152}, {-1, -1, -1}}, {321, PREFER_CITY_OR_GROUP, {60, 430, 301}, {-1, -1, -1}},
    {392, PREFER_CITY_OF, {144, -1, -1}, {-1, -1, -1}}, {398, PREFER_PROVINCES, {-1, -1, -1}, {8, 9, -1}},
    {417, PREFER_GROUP, {481, 413, 150}, {-1, -1, -1}}, {455, PREFER_CITY_OR_PROVINCES, {115, -1, -1}, {15, -1, -1}},
};

// Adds each city once, even if several of the officers stay there.
void AddCityOfActive(CToshiList& out, CGameData& d, int number) {
  CBushou* b = d.GetBushou(number);
  if (IsValidBushou(b) && b->IsActive() && IsValidToshi(b->GetToshi()) && !out.Contains(b->GetToshi()))
    out.AddTail(b->GetToshi());
}

}  // namespace

// Tries three sources in order: the table for the plan's own officer, the table for `other`, then
// the cities of active relatives. The first source that applies decides, even if it yields no
// city.
int CCommandPlan::CollectPreferredCities(CToshiList& out, const CBushou* other) const {
  out.RemoveAll();
  CGameData* d = Data();
  if (!d) return 0;
  for (const PreferredProvinces& p : kPreferredProvinces)
    if (IsBushouOrRelative(GetBushou(), p.officer)) return CollectProvinceCities(out, p.provinces, 3);
  // An invalid `other` gets -1, which no row of the table uses, so the search goes on to the
  // relatives.
  const int key = IsValidBushou(other) ? other->GetId() : -1;
  for (const PreferredByOther& p : kPreferredByOther) {
    if (p.other != key) continue;
    CBushou* first = d->GetBushou(p.officers[0]);
    const bool firstActive = IsValidBushou(first) && first->IsActive();
    switch (p.kind) {
      case PREFER_CITY_OF:
        AddCityOfActive(out, *d, p.officers[0]);
        break;
      case PREFER_PROVINCES:
        CollectProvinceCities(out, p.provinces, 3);
        break;
      // For other officer 22, officer 363 decides: while he is active his city is taken, otherwise
      // the cities of province 10.
      case PREFER_CITY_OR_PROVINCES:
        if (firstActive)
          AddCityOfActive(out, *d, p.officers[0]);
        else
          CollectProvinceCities(out, p.provinces, 3);
        break;
      case PREFER_GROUP:
      case PREFER_CITY_OR_GROUP:
        // For other officer 135, an active 374 gives his city alone. If he is inactive the whole
        // group is walked; he adds nothing there, and 385 and 9 can still add theirs.
        if (p.kind == PREFER_CITY_OR_GROUP && firstActive) {
          AddCityOfActive(out, *d, p.officers[0]);
        } else {
          for (int n : p.officers) AddCityOfActive(out, *d, n);
        }
        break;
    }
    return out.GetCount();
  }
  CFilterArg kin(GetBushou());
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->IsActive() && CallListPredicate(&BushouIsRelative, kin, b)) AddCityOfActive(out, *d, i);
  }
  return out.GetCount();
}

bool CMovePlan::Check(int arg) {
  return CCommandPlan::Check(arg) && !GetBushou()->IsActionLocked() && IsValidBushou(GetCommander(-1));
}

// Starts from the fifth month on, for an officer with ambition of at least 9 and duty of at least
// 6. A vassal must also be no relative of his ruler, have an intimacy of 30 or less with him and a
// loyalty of 65 or less. The last test asks the same distance from the city's governor, if there
// is one.
bool CRebelPlan::Start() {
  if (!CCommandPlan::Start() || !PlanGate(4, 0)) return false;
  CBushou* b = GetBushou();
  if (b->GetAmbition() < 9 || b->GetDuty() < 6) return false;
  if (b->IsVassal()) {
    CBushou* ruler = b->GetRuler();
    if (b->IsRelativeOf(ruler) || b->GetIntimacy(ruler) > 30 || b->GetLoyalty() > 65) return false;
  }
  CBushou* g = IsValidToshi(b->GetToshi()) ? b->GetToshi()->GetTaishu() : NoneBushou();
  // A governor has nobody over him in his city: he counts as his own
  // relative, and would never rise against anyone otherwise.
  return !IsValidBushou(g) || g == b || (!b->IsRelativeOf(g) && b->GetIntimacy(g) < 31);
}

// ---- helpers and measures ----

CBushou* GetDislikedFor(CBushou* officer, int months) {
  // A dislike that is too recent is answered with the none officer, so callers can test the result
  // with IsValidBushou alone.
  if (!IsValidBushou(officer)) return NoneBushou();
  CBushou* d = officer->GetDislikedBushou();
  return IsValidBushou(d) && officer->GetDislikeMonths() >= months ? d : NoneBushou();
}

int IsRecluse(const CBushou* b) { return IsValidBushou(b) && b->GetAmbition() == 0 && b->GetDuty() == 15; }
// Falls to 0 at a loyalty of 65, the limit CRebelPlan also uses for vassals; a loyalty of 40 gives
// 25.
int RebelChance(const CBushou* b) { return IsValidBushou(b) ? MaxInt(65 - b->GetLoyalty(), 0) : 0; }
int PercentOf(int a, int b) { return MulDivInt(a, 100, b); }
// 30 of 40 is 75 percent, so 25 is missing; a value above its maximum gives 0 instead of a
// negative number.
int PercentShortOf(int a, int b) { return MaxInt(100 - PercentOf(a, b), 0); }
int GetDevelopmentPercent(const CToshi* t) { return PercentOf(t->GetDevelopment(), t->GetDevelopmentMax()); }
int GetCommercePercent(const CToshi* t) { return PercentOf(t->GetCommerce(), t->GetCommerceMax()); }
int GetPublicOrderPercent(const CToshi* t) { return PercentOf(t->GetPublicOrder(), 100); }
int GetTechnologyPercent(const CToshi* t) { return PercentOf(t->GetTechnology(), 1000); }
int GetDefencePercent(const CToshi* t) { return PercentOf(t->GetDefence(), 1000); }

namespace {
int SoldiersKey(ListArg* block) { return ListElement<CBushou>(block)->GetSoldiers(); }

// The soldiers of the city's `n` serving officers with the most soldiers.
int TopSoldiers(const CToshi* city, int n) {
  // The early stop relies on the sort placing the largest numbers first. A city with fewer than
  // `n` officers gives the sum of all of them.
  CBushouList list(50);
  city->GetServingBushou(list);
  list.Sort0(SoldiersKey, 0);
  int sum = 0, i = 0;
  for (CGameObject* o : list) {
    if (i++ >= n) break;
    sum += static_cast<CBushou*>(o)->GetSoldiers();
  }
  return sum;
}
}  // namespace

int EstimateCityStrength(const CToshi* city, int wide) {
  return IsValidToshi(city) ? TopSoldiers(city, wide ? 10 : 5) : 0;
}

int CCommandPlan::EstimateStrength(const CToshi* city, int wide) { return EstimateCityStrength(city, wide); }
int CCommandPlan::EstimateDefence(const CToshi* city) { return EstimateCityDefence(city); }

// An owned city is judged by its ten strongest officers. One without a force has a formula
// instead: population 50000, order 60 and defence 500 give 316 * 7 + 1000 + 3000 = 6212. The order
// is divided in whole steps of 30, so 59 counts like 30.
int EstimateCityDefence(const CToshi* city) {
  if (!IsValidToshi(city)) return 0;
  if (!IsValidKunshu(city->GetKunshu()))
    return ISqrt(city->GetPopulation() + 50000) * (city->GetPublicOrder() / 30 + 5) + 2 * city->GetDefence() + 3000;
  return TopSoldiers(city, 10);
}

// Counts all serving officers, while the estimates above stop at five or ten.
int GetCitySoldierTotal(const CToshi* city) {
  if (!IsValidToshi(city)) return 0;
  CBushouList list(50);
  city->GetServingBushou(list);
  int sum = 0;
  for (CGameObject* o : list) sum += static_cast<CBushou*>(o)->GetSoldiers();
  return sum;
}

int GetForceSoldierTotal(const CKunshu* force) {
  if (!IsValidKunshu(force)) return 0;
  CToshiList cities;
  force->GetToshiList(cities);
  int sum = 0;
  for (CGameObject* o : cities) sum += GetCitySoldierTotal(static_cast<CToshi*>(o));
  return sum;
}

int IsForceLeadMarked(const CKunshu* force) {
  return IsValidKunshu(force) && !force->IsPlayer() && ForcePlanWord::IsLeadMarked(force->GetPlanWord()) ? 1 : 0;
}

// Turns the defender against the attacker if it likes him no better than its present target. A
// missing force counts as friendship 100: with 40 for the target and 25 for the attacker the
// target changes, with 20 and 25 it stays.
void UpdateTargetAfterAttack(CKunshu* defender, CKunshu* attacker) {
  if (!IsValidKunshu(defender)) return;
  std::uint32_t word = defender->GetPlanWord();
  CKunshu* t = ForcePlanWord::GetTargetKunshu(word);
  const int b = IsValidKunshu(t) ? defender->GetFriendship(t) : 100;
  const int c = IsValidKunshu(attacker) ? defender->GetFriendship(attacker) : 100;
  // Equal friendship goes to the attacker. The word is a local copy, so the change takes effect
  // only through SetPlanWord below.
  if (b >= c) word = ForcePlanWord::SetTargetKunshu(word, attacker);
  defender->SetPlanWord(word);
}

// ---- CPendingPlan ----

namespace {

// Laid over the memory of a deleted plan, so the list of free blocks needs no storage of its own.
// A plan must therefore be at least as large as a pointer.
struct FreePlan {
  FreePlan* next;
};
FreePlan* g_freePlans = nullptr;
int g_freePlanCount = 0;
// Upper limit of blocks held back; when 16 are waiting, the next deleted plan goes back to the
// general heap.
constexpr int kKeptPlans = 16;

}  // namespace

// Reuses a kept block when there is one. It still holds old bytes, so the constructor must set
// every field that is read later. The list has no lock, so plans have to be created and deleted on
// one thread.
void* CPendingPlan::operator new(std::size_t size) {
  // A derived class of another size must not get one of these blocks, hence the size test here and
  // in the delete.
  if (size == sizeof(CPendingPlan) && g_freePlans) {
    FreePlan* p = g_freePlans;
    g_freePlans = p->next;
    --g_freePlanCount;
    return p;
  }
  return ::operator new(size);
}

// Kept blocks came from the general operator new as well, so either way out is valid for any plan.
// The count must change together with the list, as it alone enforces the limit.
void CPendingPlan::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == sizeof(CPendingPlan) && g_freePlanCount < kKeptPlans) {
    auto* f = static_cast<FreePlan*>(p);
    f->next = g_freePlans;
    g_freePlans = f;
    ++g_freePlanCount;
    return;
  }
  ::operator delete(p);
}
