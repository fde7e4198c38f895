// Mission 10: bring the cities in his charge (a governor's own city, or the
// whole force) to a share of their development and commerce caps.
#include <algorithm>
#include <cstdint>

#include "missions/ForceTaskCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Measures cities against a percentage of their caps and makes that a mission. The goal comes from
// the averages of the whole force, even for a governor, while the cities counted are limited by
// InCharge to his own city or the force's. Announce fixes the goal and the number of cities, and
// Assign stores both on the officer for the result class. The order side goes by his present
// status, the result side by the status and city recorded as the mission's base.
bool InCharge(CBushou* b, const CToshi* city) {
  if (!IsValidToshi(city) || city->GetKunshu() != b->GetKunshu()) return false;
  return !b->IsTaishu() || city == b->GetToshi();
}

// The product is formed in 64 bits before the division, so large caps cannot overflow it. The
// result is rounded down: 35 percent of 999 is 34965 / 100 = 349.
std::int64_t Share(int cap, int p) { return std::int64_t{p} * cap / 100; }

// Reads the recorded status and not the present one, so a promotion or dismissal during the
// mission does not change which goal he is measured by.
bool BaseWasGovernor(CBushou* b) { return b->GetMissionBaseStatus() == STATUS_TAISHU; }

}  // namespace

// Sums development and commerce over all cities of the force. Without a valid force the list stays
// empty, the caps are 0, and so is the goal, which makes Check refuse.
int CMissionOrderProcess10::GetDevelopmentGoal(CBushou* officer) {
  CKunshu* force = officer->GetKunshu();
  CToshiList cities;
  if (IsValidKunshu(force)) force->GetToshiList(cities);
  std::int64_t have = 0, caps = 0;
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* c = cities.GetAt(i);
    have += std::int64_t{c->GetDevelopment()} + c->GetCommerce();
    caps += std::int64_t{c->GetDevelopmentMax()} + c->GetCommerceMax();
  }
  return GoalFor(have, caps);
}

int CMissionOrderProcess10::GoalFor(std::int64_t have, std::int64_t caps) {
  // A force without cities (or with caps of 0) has nothing to develop.
  if (caps <= 0) return 0;
  const std::int64_t now = have * 100 / caps;
  // The present share is rounded down to a step of 5 and raised by 20, up to 80. At 47 percent the
  // goal is 5 * 9 + 20 = 65; from 60 percent on it stays at 80.
  return static_cast<int>(std::min<std::int64_t>(80, 5 * (now / 5) + 20));
}

int CMissionOrderProcess10::MonthsFor(std::int64_t shortfall, int hands) {
  // At least one hand keeps the division below from dividing by zero; beyond ten, more officers no
  // longer shorten the term.
  hands = std::clamp(hands, 1, 10);
  // Each hand is reckoned at 4 points a month, on top of a base of 6 months. A shortfall of 400
  // with 4 hands gives 400 / 16 + 6 = 31 months; the term never exceeds 36.
  return static_cast<int>(std::min<std::int64_t>(36, shortfall / (hands * 4) + 6));
}

// Both values must lie below their share. A city that has reached the share in only one of them is
// not collected, and its gap does not lengthen the term.
bool CMissionOrderProcess10::IsUndevelopedToshi(const CToshi* city, int p) {
  return city->GetDevelopment() < Share(city->GetDevelopmentMax(), p) &&
         city->GetCommerce() < Share(city->GetCommerceMax(), p);
}

// Empties the list before filling it, so a caller may reuse one. The cities come in table order,
// not by need, which decides which five GetMonths looks at.
int CMissionOrderProcess10::CollectUndevelopedToshi(CBushou* officer, int p, CToshiList& list) {
  list.RemoveAll();
  CGameData* d = GetGameDataOfDoc();
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* c = d->GetToshi(i);
    if (InCharge(officer, c) && IsUndevelopedToshi(c, p)) list.AddTail(c);
  }
  return list.GetCount();
}

int CMissionOrderProcess10::CountUndevelopedToshi(CBushou* officer, int p) {
  CToshiList list;
  return CollectUndevelopedToshi(officer, p, list);
}

int CMissionOrderProcess10::GetMonths(CBushou* officer, int p) {
  CToshiList list;
  // The term is reckoned on five cities at most, the same limit Announce puts on the number of new
  // cities asked for.
  const int n = std::min(5, CollectUndevelopedToshi(officer, p, list));
  std::int64_t shortfall = 0;
  for (int i = 0; i < n; ++i) {
    CToshi* c = list.GetAt(i);
    shortfall += std::max<std::int64_t>(Share(c->GetDevelopmentMax(), p) - c->GetDevelopment(), 0);
    shortfall += std::max<std::int64_t>(Share(c->GetCommerceMax(), p) - c->GetCommerce(), 0);
  }
  int hands = 0;
  // A governor works with the officers serving in his city, the others with all officers of the
  // force. If neither can be found, hands stays 0 and MonthsFor raises it to 1.
  if (officer->IsTaishu()) {
    CBushouList serving;
    if (IsValidToshi(officer->GetToshi())) hands = officer->GetToshi()->GetServingBushou(serving);
  } else if (IsValidKunshu(officer->GetKunshu())) {
    hands = officer->GetKunshu()->GetBushouCount();
  }
  return MonthsFor(shortfall, hands);
}

bool CMissionOrderProcess10::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_TAISHU) | (1 << STATUS_GUNSHI))) return false;
  // A GUNSHI has to stand in his ruler's territory; the ruler and the governors are not asked for
  // this.
  if (b->IsGunshi() && !StandsInRulersTerritory(b)) return false;
  const int p = GetDevelopmentGoal(b);
  // A goal of 0 means there are no caps to measure against, so the cities are not even counted.
  return p > 0 && CountUndevelopedToshi(b, p) > 0;
}

void CMissionOrderProcess10::Announce() {
  CBushou* b = GetBushou();
  m_goal = GetDevelopmentGoal(b);
  // The target includes the cities already at the goal, because IsGoalMet counts all developed
  // cities later. With 3 developed and 8 undeveloped he must reach 3 + 5 = 8.
  m_count = CountDevelopedToshi(b, m_goal) + std::min(5, CountUndevelopedToshi(b, m_goal));
  SetMonths(GetMonths(b, m_goal));
}

void CMissionOrderProcess10::Assign() {
  CMissionOrderProcess::Assign();
  // Judge needs both values after the order is done. The count matters only for the force-wide
  // goal; a governor is judged by his base city and the percentage.
  GetBushou()->SetMissionAmount4(m_count);
  GetBushou()->SetMissionAmount6(m_goal);
}

int CMissionOrderProcess10::Confirm() {
  CBushou* b = GetBushou();
  const bool governor = b->IsTaishu();
  CToshi* home = b->GetToshi();
  MissionInterview lines;
  lines.envoy = 49087;
  lines.rulerOpens = 49088;
  lines.counterpartAnswers = 49089;
  lines.vassalHears = governor ? 49091 : 49090;
  lines.accepted = governor ? 49105 : 49102;
  lines.refused = governor ? 49100 : 49095;
  lines.reply = governor ? 49101 : 49098;
  const CString question = governor ? MissionText(49093, {home}, {DueYear(), DueMonth(), GetMonths()})
                                    : MissionText(49092, {}, {DueYear(), DueMonth(), GetMonths()});
  return Interview(lines, question, FormatWorldMessage(49094), governor ? MissionObjects{home} : MissionObjects{});
}

void CMissionOrderProcess10::AfterAssign() {
  CBushou* b = GetBushou();
  if (b->IsTaishu())
    AddHistoryOf(b, FormatWorldMessage(46259, {b, b->GetToshi()}), 2);
  else
    AddHistoryOf(b, FormatWorldMessage(46258, {b}), 5);
}

bool CMissionResultProcess10::IsGoalMet() const {
  CBushou* b = GetBushou();
  const int p = b->GetMissionAmount6();
  // For a governor only the base city counts, and it must still belong to his present force. All
  // others must reach the stored number of developed cities, whichever cities those are.
  if (BaseWasGovernor(b)) {
    CToshi* base = b->GetMissionBaseToshi();
    return IsValidToshi(base) && IsValidKunshu(b->GetKunshu()) && base->GetKunshu() == b->GetKunshu() &&
           IsToshiDeveloped(base, p);
  }
  return CountDevelopedToshi(b, p) >= b->GetMissionAmount4();
}

int CMissionResultProcess10::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  if (BaseWasGovernor(b)) {
    CToshi* base = b->GetMissionBaseToshi();
    CKunshu* owner = IsValidToshi(base) ? base->GetKunshu() : NoneKunshu();
    // The loss of the governor's city is tested before the goal, so a developed city that changed
    // hands, or that he left by changing force, ends as reason 3.
    if (!IsValidKunshu(owner) || owner != b->GetKunshu()) {
      return Fail(3);
    }
  }
  if (IsGoalMet()) {
    // With the goal met, a ruler succeeds at once. Another officer also needs TestPlayerFlag4000,
    // or the result is reason 2, reported as reached without him.
    if (b->IsKunshu() || b->TestPlayerFlag4000()) return 1;
    return Fail(2);
  }
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess10::OnSuccess() {
  CBushou* b = GetBushou();
  CToshi* base = b->GetMissionBaseToshi();
  const bool governor = BaseWasGovernor(b);
  const MissionSpeeches s{49108, 49109, 49110, 49111, 49112};
  ReportSuccessSteps(
      governor ? MissionText(49107, {b, base}, {Year(), Month()}) : MissionText(49106, {b}, {Year(), Month()}),
      governor ? FormatWorldMessage(46261, {b, base}) : FormatWorldMessage(46260, {b}), 15, s, {}, {}, 500, true);
}

void CMissionResultProcess10::OnFailure() {
  CBushou* b = GetBushou();
  CToshi* base = b->GetMissionBaseToshi();
  const bool governor = BaseWasGovernor(b);
  // Picks the history line that names the base city for a former governor, and the one about the
  // officer alone for the rest.
  auto history = [&](int forCity, int forForce) {
    return governor ? FormatWorldMessage(forCity, {b, base}) : FormatWorldMessage(forForce, {b});
  };
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{49114, 49115, 49116, 49117, 49118};
      ReportDeadlineSteps(MissionText(49113, {b}, {Year(), Month()}), history(46263, 46262), 15, s, {}, {}, true);
      break;
    }
    case 1: {
      // An abandoned mission has two sets of texts, depending on whether he is IsZaiya by now.
      const bool free = b->IsZaiya();
      ReportAbandonedSteps(MissionText(free ? 49123 : 49124, {b}, {Year(), Month()}),
                           free ? history(46265, 46264) : history(46267, 46266));
      break;
    }
    case 2:
      ReportWithoutHim(MissionText(49119, {b}, {Year(), Month()}), history(46269, 46268), 14, 49120, 49121, 49122, {},
                       {});
      break;
    case 3: {
      // Judge gives reason 3 only to those who began as governors, so the city can be named here
      // without asking for the status again.
      CKunshu* force = b->GetKunshu();
      CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
      const MissionSpeeches s{49126, 49127, 49128, 49129, 49130};
      ReportDeadlineSteps(MissionText(49125, {b, ruler, base}, {Year(), Month()}), FormatWorldMessage(46270, {b, base}),
                          15, s, {base}, {}, true);
      break;
    }
    default:
      break;
  }
}
