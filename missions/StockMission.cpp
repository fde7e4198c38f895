// Mission 7 (stock food) and mission 8 (raise the force's troops). Sums of
// stocks and troops are 64-bit and a shortfall never goes below 0, so a
// stock above its target never turns into a huge month count.
#include <algorithm>
#include <cstdint>

#include "missions/ForceTaskCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Food limit of one city. A charge over the whole force multiplies it by the number of cities.
constexpr std::int64_t kStockCap = 3000000;

// Exact multiples stay as they are: 10000 remains 10000, 10001 becomes 20000. Meant for values of
// 0 and up.
std::int64_t RoundUp10000(std::int64_t v) { return (v + 9999) / 10000 * 10000; }

// The food mission's charge: the whole force of a ruler or strategist,
// else his own city.
struct FoodScope {
  bool force = false;
  std::int64_t officers = 0, stock = 0, troops = 0, foodIncome = 0, goldIncome = 0, cap = 0;
};

// Gathers the figures TargetFor and MonthsFor work on, so both kinds of charge share one
// calculation. With no valid force or city the zeros remain; TargetFor then returns 0 and Check
// refuses the mission.
FoodScope ScopeOf(CBushou* b) {
  FoodScope s;
  s.force = b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI));
  if (s.force) {
    CKunshu* k = b->GetKunshu();
    if (!IsValidKunshu(k)) return s;
    CToshiList cities;
    k->GetToshiList(cities);
    s.officers = k->GetBushouCount();
    s.stock = std::max(k->GetTotalFood(), 0);
    s.troops = GetKunshuTroops(k);
    for (int i = 0; i < cities.GetCount(); ++i) {
      s.foodIncome += cities.GetAt(i)->GetFoodIncome();
      s.goldIncome += cities.GetAt(i)->GetGoldIncome();
    }
    s.cap = kStockCap * cities.GetCount();
  } else {
    CToshi* t = b->GetToshi();
    if (!IsValidToshi(t)) return s;
    CBushouList serving;
    s.officers = t->GetServingBushou(serving);
    s.stock = std::max(t->GetFood(), 0);
    s.troops = std::max(t->GetSoldiers(), 0) + std::max(t->GetReserveTroops(), 0);
    s.foodIncome = t->GetFoodIncome();
    s.goldIncome = t->GetGoldIncome();
    s.cap = kStockCap;
  }
  return s;
}

std::int64_t TargetOf(const FoodScope& s) { return CMissionOrderProcess07::TargetFor(s.officers, s.troops, s.cap); }

// An empty list or an invalid force counts as full, which callers take as nothing left to do.
bool AllCitiesFull(CKunshu* force) {
  CToshiList cities;
  if (IsValidKunshu(force)) force->GetToshiList(cities);
  for (int i = 0; i < cities.GetCount(); ++i)
    if (cities.GetAt(i)->GetFood() < kStockCap) return false;
  return true;
}

CBushou* RulerOf(CBushou* b) {
  CKunshu* k = b->GetKunshu();
  return IsValidKunshu(k) ? k->GetRulerBushou() : NoneBushou();
}

}  // namespace

// ---- code 7 ----

std::int64_t CMissionOrderProcess07::GetTargetFood(CBushou* officer) { return TargetOf(ScopeOf(officer)); }
std::int64_t CMissionOrderProcess07::GetStock(CBushou* officer) { return ScopeOf(officer).stock; }

std::int64_t CMissionOrderProcess07::TargetFor(std::int64_t officers, std::int64_t troops, std::int64_t cap) {
  // Besides ruling out an empty charge, this protects the division by officers below.
  if (officers <= 0 || cap <= 0) return 0;
  // Each officer accounts for twice his average troops plus 3000, up to 40000. Ten officers with
  // 86250 troops give 10 * (8625 + 3000) * 2 = 232500, rounded up to 240000. The 40000 limit takes
  // over from 17000 troops an officer.
  const std::int64_t t = std::min(officers * 40000, officers * (troops / officers + 3000) * 2);
  return std::min(RoundUp10000(t), cap);
}

int CMissionOrderProcess07::GetMonthsNeeded(CBushou* officer, std::int64_t target) {
  const FoodScope s = ScopeOf(officer);
  return MonthsFor(target, s.stock, s.officers, s.goldIncome, s.foodIncome);
}

// Estimates how long income needs to close the gap, then rounds to a term of one, two or three
// years. Target 240000, stock 100000, 10 officers, gold income 2000 and food income 60000: spare
// is 6000, the divisor 78001 and d = 1680000 / 78001 = 21, so 24 months.
int CMissionOrderProcess07::MonthsFor(std::int64_t target, std::int64_t stock, std::int64_t officers,
                                      std::int64_t goldIncome, std::int64_t foodIncome) {
  const std::int64_t spare = std::max<std::int64_t>(4 * goldIncome - 200 * officers, 0);
  // The added 1 and the lower limit keep the divisor above zero when there is no income.
  const std::int64_t divisor = std::max<std::int64_t>(3 * spare + foodIncome + 1, 1);
  const std::int64_t d = std::max<std::int64_t>(target - stock, 0) * 12 / divisor;
  // A gap this small isn't worth a mission; the 0 makes Check refuse it. At the other end, d above
  // 32 still gets 36 months, however long the estimate.
  if (d < 3) return 0;
  if (d <= 16) return 12;
  if (d <= 32) return 24;
  return 36;
}

// Only these three offices qualify, and they match the scopes of ScopeOf: ruler and strategist
// answer for all cities, the STATUS_TAISHU officer for his own. The full-stock tests are made per
// office for that reason.
bool CMissionOrderProcess07::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  CKunshu* force = b->GetKunshu();
  if (!IsValidKunshu(force) || force->GetToshiCount() == 0) return false;
  switch (b->GetStatus()) {
    case STATUS_KUNSHU:
      if (AllCitiesFull(force)) return false;
      break;
    case STATUS_TAISHU:
      if (!IsValidToshi(b->GetToshi()) || b->GetToshi()->GetFood() >= kStockCap) return false;
      break;
    case STATUS_GUNSHI:
      if (!StandsInRulersTerritory(b) || AllCitiesFull(force)) return false;
      break;
    default:
      return false;
  }
  const std::int64_t target = GetTargetFood(b);
  // The stock must be under nine tenths of the target: for 240000, below 216000. The term is
  // tested too, since good income can make even a larger gap too easy.
  return target > 0 && GetStock(b) < target * 9 / 10 && GetMonthsNeeded(b, target) != 0;
}

void CMissionOrderProcess07::Announce() {
  m_target = GetTargetFood(GetBushou());
  SetMonths(GetMonthsNeeded(GetBushou(), m_target));
}

void CMissionOrderProcess07::Assign() {
  CMissionOrderProcess::Assign();
  // The cap of 3000000 a city bounds the target, so it fits an int as long as a force has no more
  // than 715 cities.
  GetBushou()->SetMissionAmount1(static_cast<int>(m_target));
}

int CMissionOrderProcess07::Confirm() {
  MissionInterview lines;
  lines.envoy = 44000;
  lines.rulerOpens = 44001;
  lines.counterpartAnswers = 44002;
  lines.vassalHears = 44003;
  lines.accepted = 44011;
  lines.refused = 44006;
  lines.reply = 44009;
  return Interview(lines, MissionText(44004, {}, {DueYear(), DueMonth(), GetMonths()}), FormatWorldMessage(44005));
}

void CMissionOrderProcess07::AfterAssign() { AddHistoryOf(GetBushou(), FormatWorldMessage(46235, {GetBushou()}), 15); }

// Measures the stock anew against the amount Assign stored; the target isn't recalculated, so
// later changes in officers or troops don't move it.
int CMissionResultProcess07::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CKunshu* force = b->GetKunshu();
  std::int64_t stock = 0;
  bool reached = false;
  if (IsValidKunshu(force)) {
    // The recorded base status picks the scope, not his present office, so a promotion or transfer
    // during the mission doesn't change what is measured.
    const int base = b->GetMissionBaseStatus();
    if (base != STATUS_KUNSHU && base != STATUS_GUNSHI) {
      // His charge remains the recorded city, and it counts only while his own force holds it.
      // Once lost, stock stays 0 and can't meet the target, which Check made greater than zero;
      // reason 3 then ends the mission before the deadline is looked at.
      CToshi* city = b->GetMissionBaseToshi();
      if (IsValidToshi(city) && city->GetKunshu() == force)
        stock = std::max(city->GetFood(), 0);
      else
        m_reason = 3;
    } else {
      stock = std::max(force->GetTotalFood(), 0);
    }
    reached = stock >= b->GetMissionAmount1();
  }
  if (reached) {
    // Reaching the amount is enough for a ruler. Others also need player flag 1000, or the result
    // is reason 2, which OnFailure reports through ReportWithoutHim.
    if (b->IsKunshu() || b->TestPlayerFlag1000()) return 1;
    return Fail(2);
  }
  if (m_reason == 3) return 2;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess07::OnSuccess() {
  CBushou* b = GetBushou();
  const MissionSpeeches s{44015, 44016, 44017, 44018, 44019};
  ReportSuccessSteps(MissionText(44014, {b}, {Year(), Month()}), FormatWorldMessage(46236, {b}), 15, s, {}, {}, 500,
                     true);
}

void CMissionResultProcess07::OnFailure() {
  CBushou* b = GetBushou();
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{44021, 44022, 44023, 44024, 44025};
      ReportDeadlineSteps(MissionText(44020, {b}, {Year(), Month()}), FormatWorldMessage(46237, {b}), 15, s, {}, {},
                          true);
      break;
    }
    case 1:
      ReportAbandoned(44030, 44031, 46238, 46239, nullptr);
      break;
    case 2:
      ReportWithoutHim(MissionText(44026, {b}, {Year(), Month()}), FormatWorldMessage(46240, {b}), 14, 44027, 44028,
                       44029, {}, {});
      break;
    case 3: {
      // The text names the lost city, so the recorded base is used here as in Judge, not the city
      // he is in now.
      CToshi* base = b->GetMissionBaseToshi();
      const MissionSpeeches s{44033, 44034, 44035, 44036, 44037};
      ReportDeadlineSteps(MissionText(44032, {b, RulerOf(b), base}, {Year(), Month()}),
                          FormatWorldMessage(46241, {b, base}), 15, s, {base}, {}, true);
      break;
    }
    default:
      break;
  }
}

// ---- code 8 ----

std::int64_t CMissionOrderProcess08::GetForceTroops(CBushou* officer) { return GetKunshuTroops(officer->GetKunshu()); }

// Asks for 2000 more troops an officer, but no more than 20000 an officer in total. Ten officers
// with 85000 give min(105000, 200000), rounded up to 110000. A force already well past the limit
// gets a target below its present strength, and Check refuses it.
std::int64_t CMissionOrderProcess08::TargetFor(std::int64_t troops, std::int64_t officers) {
  return RoundUp10000(std::min(troops + 2000 * officers, 20000 * officers));
}

std::int64_t CMissionOrderProcess08::GetTargetTroops(CBushou* officer) {
  CKunshu* k = officer->GetKunshu();
  return TargetFor(GetForceTroops(officer), IsValidKunshu(k) ? k->GetBushouCount() : 0);
}

std::int64_t CMissionOrderProcess08::GetRecruitableTroops(CBushou* officer) {
  CKunshu* k = officer->GetKunshu();
  CToshiList cities;
  if (IsValidKunshu(k)) k->GetToshiList(cities);
  std::int64_t sum = 0;
  // Clamped city by city, so a small city adds nothing and doesn't eat into the others: 180000
  // people give 130000, 40000 give 0.
  for (int i = 0; i < cities.GetCount(); ++i) sum += std::max(cities.GetAt(i)->GetPopulation() - 50000, 0);
  return sum;
}

int CMissionOrderProcess08::GetMonthsNeeded(CBushou* officer) {
  CKunshu* k = officer->GetKunshu();
  return MonthsFor(GetTargetTroops(officer), GetForceTroops(officer), IsValidKunshu(k) ? k->GetToshiCount() : 0);
}

int CMissionOrderProcess08::MonthsFor(std::int64_t target, std::int64_t troops, std::int64_t cities) {
  // A force without cities can raise nothing.
  if (cities <= 0) return 0;
  // Reckons 6500 new troops a city each month. A gap of 25000 takes 25000 / 6500 = 3 months with
  // one city, but comes to 1 with two, which is too short and yields 0.
  const std::int64_t m = std::max<std::int64_t>(target - troops, 0) / (6500 * cities);
  if (m < 3) return 0;
  return static_cast<int>(std::min<std::int64_t>(m, 36));
}

bool CMissionOrderProcess08::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  CKunshu* force = b->GetKunshu();
  if (!b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI)) || !IsValidKunshu(force)) return false;
  CBushouList members;
  force->GetBushouList(members);
  bool room = false;
  // One officer with space for more soldiers is enough, so the search stops at the first. If all
  // are at their maximum the mission is refused.
  for (int i = 0; i < members.GetCount() && !room; ++i)
    room = members.GetAt(i)->GetSoldiers() < members.GetAt(i)->GetMaxSoldiers();
  if (!room) return false;
  const std::int64_t troops = GetForceTroops(b);
  const std::int64_t target = GetTargetTroops(b);
  // Three conditions together: the gap is over a tenth of the target, the people above 50000 in
  // the cities suffice to fill it, and the term isn't too short. Without the second the order
  // could ask for more troops than the population can supply.
  return troops < target * 9 / 10 && troops + GetRecruitableTroops(b) >= target && GetMonthsNeeded(b) != 0;
}

void CMissionOrderProcess08::Announce() {
  m_target = GetTargetTroops(GetBushou());
  SetMonths(GetMonthsNeeded(GetBushou()));
}

void CMissionOrderProcess08::Assign() {
  CMissionOrderProcess::Assign();
  // Limited to the largest int before the cast, because the target is computed in 64 bits and has
  // no fixed cap as the food target has.
  GetBushou()->SetMissionAmount2(static_cast<int>(std::min<std::int64_t>(m_target, 0x7FFFFFFF)));
}

int CMissionOrderProcess08::Confirm() {
  MissionInterview lines;
  lines.envoy = 44038;
  lines.rulerOpens = 44039;
  lines.counterpartAnswers = 44040;
  lines.vassalHears = 44041;
  lines.accepted = 44049;
  lines.refused = 44044;
  lines.reply = 44047;
  return Interview(lines, MissionText(44042, {}, {DueYear(), DueMonth(), GetMonths()}), FormatWorldMessage(44043));
}

void CMissionOrderProcess08::AfterAssign() { AddHistoryOf(GetBushou(), FormatWorldMessage(46242, {GetBushou()}), 5); }

int CMissionResultProcess08::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CKunshu* force = b->GetKunshu();
  // Troops are counted again for the force he belongs to now, against the stored amount. With no
  // valid force the mission stays open until its term ends.
  if (IsValidKunshu(force) && GetKunshuTroops(force) >= b->GetMissionAmount2()) {
    // As with food, a ruler succeeds by the total alone, while others need their own flag, here
    // 2000; without it the goal counts as met without him.
    if (b->IsKunshu() || b->TestPlayerFlag2000()) return 1;
    return Fail(2);
  }
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess08::OnSuccess() {
  CBushou* b = GetBushou();
  const MissionSpeeches s{44053, 44054, 44055, 44056, 44057};
  ReportSuccessSteps(MissionText(44052, {b}, {Year(), Month()}), FormatWorldMessage(46243, {b}), 15, s, {}, {}, 500,
                     true);
}

void CMissionResultProcess08::OnFailure() {
  CBushou* b = GetBushou();
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{44059, 44060, 44061, 44062, 44063};
      ReportDeadlineSteps(MissionText(44058, {b}, {Year(), Month()}), FormatWorldMessage(46244, {b}), 15, s, {}, {},
                          true);
      break;
    }
    case 1:
      ReportAbandoned(44068, 44069, 46245, 46246, nullptr);
      break;
    case 2:
      ReportWithoutHim(MissionText(44064, {b}, {Year(), Month()}), FormatWorldMessage(46247, {b}), 14, 44065, 44066,
                       44067, {}, {});
      break;
    default:
      break;
  }
}
