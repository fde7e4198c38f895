// The seasons and the economy of the month: locusts, plague, typhoons,
// floods, snow and revolts; merchants, growth, taxes, the harvest, pacts,
// the market and the emperor's residence.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "events/EventServices.h"
#include "events/MonthWatch.h"
#include "events/MonthlyProcess.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Presenter.h"
#include "world/Shuu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Applies a month's events to cities, officers and forces. The steps that return int test m_month
// themselves and answer 1 whether or not they had work. Calamities are kept as event flags on the
// cities: RaiseDisasters turns one draw into outbreaks, the StrikeWith methods take the losses and
// set the flag, and the Move and End steps later shift or clear locusts and plague. Later steps
// read what earlier ones left, so a typhoon guides a flood, a flood guides a plague, and January's
// harvest marks raise July's food. Losses are mostly drawn fractions of the current value, so
// repeated blows shrink.
constexpr unsigned kFlood = 0x0001;
constexpr unsigned kTyphoon = 0x0002;
constexpr unsigned kHarvestBit = 0x0004;
constexpr unsigned kSnow = 0x0008;
constexpr unsigned kLocusts = 0x0010;
constexpr unsigned kPlague = 0x0040;
constexpr int kRouteMountain = 1;
constexpr int kRouteRiver = 2;
constexpr int kRouteSea = 3;
constexpr int kRoutePlank = 4;

// x loses x / 5..7.
int Loss(int x) { return x / (RandomInt(3) + 5); }

// The cities of one province; empty for a province that does not exist.
void CitiesOfProvince(CGameData& d, int province, CToshiList& out) {
  out.RemoveAll();
  CShuu* shuu = d.GetShuu(province);
  if (IsValidShuu(shuu)) shuu->CollectToshi(out);
}

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

// Highest merit first; the list's column would hide other forces' merit.
void SortByMerit(CBushouList& list) {
  list.Sort0([](ListArg* block) { return ListElement<CBushou>(block)->GetMerit(); }, 0);
}

}  // namespace

// Draws 1 to 100 and uses whatever the month watch returns for it, so the watch has the last word
// on the code that RaiseDisasters tests.
int CMonthlyProcess::DrawDisasterCode() { return EventServices().monthWatch->FixDisasterCode(RandomInt(100) + 1); }

// ---- calamities ----

void CMonthlyProcess::StrikeWithLocusts(CToshi* city) {
  // Each loss is reckoned from the value as it stands: 60 falls by 12, 10 or 8 as the divisor is
  // 5, 6 or 7. Integer division means that a value below 5 loses nothing. The caller writes the
  // city history, because an outbreak (47097) and a move (47098) have different entries.
  city->SubDevelopment(Loss(city->GetDevelopment()));
  city->SubPublicOrder(Loss(city->GetPublicOrder()));
  city->SubFood(Loss(city->GetFood()));
  city->ClearHarvest();
  city->SetLocusts();
}

void CMonthlyProcess::StrikeWithPlague(CToshi* city) {
  const int pop = city->GetPopulation();
  // The divisor runs from 10 to 20, so a city of 200000 loses between 10000 and 20000. The draw is
  // made even for a city under 50000, whose population is then left alone.
  const int loss = pop / (RandomInt(11) + 10);
  if (pop >= 50000) city->SubPopulation(loss);
  city->SetPlague();
  CBushouList officers(50);
  city->GetActiveBushou(officers);
  for (CGameObject* e : officers) {
    auto* b = static_cast<CBushou*>(e);
    b->SubSoldiers(Loss(b->GetSoldiers()));
    // The draw is 0, 1 or 2.
    b->WorsenHealth(RandomInt(3));
  }
}

void CMonthlyProcess::StrikeWithTyphoon(CToshi* city) {
  city->SubDevelopment(Loss(city->GetDevelopment()));
  city->SubDefence(Loss(city->GetDefence()));
  // Closed routes stay shut until RaiseDisasters opens all routes at the start of a later quarter;
  // an April typhoon is therefore lifted there in July.
  city->CloseRoutesOfKind(kRouteSea);
  city->ClearHarvest();
  city->SetTyphoon();
  AddCityHistory(47114, city);
}

void CMonthlyProcess::StrikeWithFlood(CToshi* city) {
  // When the flood follows a typhoon in the same month, the losses compound: with a divisor of 5
  // both times, development 100 drops to 80 and then to 64.
  city->SubDevelopment(Loss(city->GetDevelopment()));
  city->SubDefence(Loss(city->GetDefence()));
  city->CloseRoutesOfKind(kRouteRiver);
  city->ClearHarvest();
  city->SetFlood();
  AddCityHistory(47100, city);
}

void CMonthlyProcess::StrikeWithSnow(CToshi* city) {
  // Snow takes commerce where typhoon and flood take development and defence, and it leaves the
  // harvest mark alone.
  city->SubCommerce(Loss(city->GetCommerce()));
  city->CloseRoutesOfKind(kRouteMountain);
  city->CloseRoutesOfKind(kRoutePlank);
  city->SetHeavySnow();
  AddCityHistory(47107, city);
}

namespace {
// Swarms or sickness move on: each old city may pass it to one free
// neighbour, then is itself rid of it.
void Spread(CGameData& d, unsigned bit, CToshiList& moved) {
  // The sources are listed before anything moves, so a city reached in this pass does not pass the
  // trouble on again in the same month.
  CToshiList old(10);
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* c = d.GetToshi(i);
    if (IsValidToshi(c) && c->TestEventFlags(bit)) old.AddTail(c);
  }
  for (CGameObject* e : old) {
    auto* city = static_cast<CToshi*>(e);
    // One time in three the city passes nothing on, yet it is still cleared below, so the number
    // of afflicted cities can fall but not grow.
    if (RandomInt(3) == 0) continue;
    const int s = RandomInt(100);
    // Tries all six neighbour slots in rotation from a random start: s = 40 gives the order 4, 5,
    // 0, 1, 2, 3. The first valid city without the flag takes it; if there is none, nothing is
    // passed on.
    for (int i = 0; i < 6; ++i) {
      CToshi* n = city->GetNeighbour((s + i) % 6);
      if (!IsValidToshi(n) || n->TestEventFlags(bit)) continue;
      // Setting the flag at once keeps another source from choosing the same neighbour.
      n->SetEventFlags(bit);
      moved.AddTail(n);
      break;
    }
  }
  // Clearing waits until every source has had its turn. Cleared earlier, an old city would look
  // free and could be handed the trouble straight back.
  for (CGameObject* e : old) {
    auto* city = static_cast<CToshi*>(e);
    if (!moved.Contains(city)) city->ClearEventFlags(bit);
  }
}
}  // namespace

int CMonthlyProcess::MoveLocusts() {
  // Locusts break out in January, move in April and July, and are ended in October by EndLocusts.
  // Plague runs one quarter later: April, then July and October, then January.
  if (m_month != 4 && m_month != 7) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  CToshiList moved(10);
  // Spread only shifts the flags; the losses fall in the loop below, and only on the newly reached
  // cities.
  Spread(*d, kLocusts, moved);
  for (CGameObject* e : moved) {
    StrikeWithLocusts(static_cast<CToshi*>(e));
    AddCityHistory(47098, static_cast<CToshi*>(e));
  }
  Report(moved, 5, "locusts move");
  return 1;
}

int CMonthlyProcess::MovePlague() {
  if (m_month != 7 && m_month != 10) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  CToshiList moved(10);
  Spread(*d, kPlague, moved);
  for (CGameObject* e : moved) {
    StrikeWithPlague(static_cast<CToshi*>(e));
    AddCityHistory(47086, static_cast<CToshi*>(e));
  }
  Report(moved, 7, "plague moves");
  return 1;
}

int CMonthlyProcess::EndLocusts() {
  CGameData* d = Data();
  if (m_month != 10 || !d) return 1;
  for (int i = 0; i < kToshiCount; ++i) d->GetToshi(i)->ClearLocusts();
  return 1;
}

int CMonthlyProcess::EndPlague() {
  CGameData* d = Data();
  if (m_month != 1 || !d) return 1;
  for (int i = 0; i < kToshiCount; ++i) d->GetToshi(i)->ClearPlague();
  return 1;
}

// One code serves every test of the month, so the calamities are linked rather than drawn apart.
// In April a code of 60 divides by 4, 3, 10 and 12 and brings typhoon, flood, plague and revolts
// together; a code of 20 brings typhoon and plague without a flood.
int CMonthlyProcess::RaiseDisasters() {
  if (m_month % 3 != 1) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  const int c = DrawDisasterCode();
  MonthLog("draw " + std::to_string(c));
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city)) continue;
    // Must come before MarkHarvests, which passes over cities that still carry these flags.
    // Locusts and plague are not in the mask, as they have their own End steps.
    if (m_month == 1) city->ClearEventFlags(kFlood | kTyphoon | kHarvestBit | kSnow);
    // Opening comes before the new calamities, since doing it afterwards would undo the closures
    // they make.
    city->OpenAllRoutes();
  }
  if (m_month == 1) {
    // Harvests are marked before locusts break out, so with a code of 30 a swarm can wipe out a
    // mark made a moment earlier.
    if (c % 3 == 0) MarkHarvests();
    if (c % 10 == 0) BreakOutLocusts(RandomInt(3) + 1);
  } else if (m_month == 4) {
    // The order matters: the flood looks for cities with the typhoon flag and the plague for
    // cities with the flood flag, so each must find the earlier one's work already done.
    if (c % 4 == 0) RaiseTyphoon();
    if (c % 3 == 0) RaiseFlood();
    if (c % 10 == 0) BreakOutPlague();
  } else if (m_month == 10) {
    if (c % 4 == 0) RaiseSnow();
  }
  // Outside the month branches, so revolts can come in any quarter, July included.
  if (c % 12 == 0) RaiseRevolts();
  return 1;
}

void CMonthlyProcess::MarkHarvests(int count) {
  CGameData* d = Data();
  if (!d) return;
  CToshiList list(10);
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (IsValidToshi(city) && !city->TestEventFlags(kFlood | kTyphoon | kHarvestBit | kSnow | kLocusts | kPlague))
      list.AddTail(city);
  }
  list.Shuffle(2 * list.GetCount() + 1);
  // A negative count asks for a drawn number of 1 to 3; zero marks nothing. The list was shuffled,
  // so taking its first n entries picks cities at random, and the minimum keeps n within the list.
  if (count < 0) count = RandomInt(3) + 1;
  const int n = std::min(count, list.GetCount());
  std::string line = "harvest marked:";
  for (int i = 0; i < n; ++i) {
    list.GetAt(i)->SetHarvest();
    line += ' ';
    line += std::to_string(list.GetAt(i)->GetId());
  }
  if (n > 0) MonthLog(line);
}

void CMonthlyProcess::BreakOutLocusts(int count) {
  CGameData* d = Data();
  if (!d) return;
  CToshiList struck(10);
  // The count is an upper limit: cities that already have locusts are passed over, and fewer are
  // struck if too few are free. Striking waits until the list is complete.
  for (int i = 0; i < kToshiCount && struck.GetCount() < count; ++i) {
    CToshi* city = d->GetToshi(i);
    if (IsValidToshi(city) && !city->TestEventFlags(kLocusts)) struck.AddTail(city);
  }
  for (CGameObject* e : struck) {
    StrikeWithLocusts(static_cast<CToshi*>(e));
    AddCityHistory(47097, static_cast<CToshi*>(e));
  }
  Report(struck, 4, "locusts");
}

void CMonthlyProcess::RaiseTyphoon() {
  CGameData* d = Data();
  if (!d) return;
  static constexpr int kCoast[6] = {5, 12, 14, 15, 16, 17};
  CToshiList cities(10);
  CitiesOfProvince(*d, kCoast[RandomInt(6)], cities);
  for (CGameObject* e : cities) StrikeWithTyphoon(static_cast<CToshi*>(e));
  Report(cities, 1, "typhoon");
}

void CMonthlyProcess::RaiseFlood() {
  CGameData* d = Data();
  if (!d) return;
  CToshiList cities(10);
  for (int i = 0; i < kToshiCount; ++i)
    if (IsValidToshi(d->GetToshi(i)) && d->GetToshi(i)->TestEventFlags(kTyphoon)) cities.AddTail(d->GetToshi(i));
  // Without any typhoon flag, the flood takes one whole province drawn from 0 to 17. If that
  // province is not valid the list stays empty and no city is struck.
  if (cities.IsEmpty()) CitiesOfProvince(*d, RandomInt(18), cities);
  for (CGameObject* e : cities) StrikeWithFlood(static_cast<CToshi*>(e));
  Report(cities, 0, "flood");
}

void CMonthlyProcess::BreakOutPlague() {
  CGameData* d = Data();
  if (!d) return;
  CToshiList cities(10);
  for (int i = 0; i < kToshiCount; ++i)
    if (IsValidToshi(d->GetToshi(i)) && d->GetToshi(i)->TestEventFlags(kFlood)) cities.AddTail(d->GetToshi(i));
  // Falls back to a random province just as RaiseFlood does, so a plague does not need a flood
  // before it.
  if (cities.IsEmpty()) CitiesOfProvince(*d, RandomInt(18), cities);
  for (CGameObject* e : cities) {
    StrikeWithPlague(static_cast<CToshi*>(e));
    AddCityHistory(47085, static_cast<CToshi*>(e));
  }
  Report(cities, 6, "plague");
}

void CMonthlyProcess::RaiseSnow() {
  CGameData* d = Data();
  if (!d) return;
  static constexpr int kNorth[9] = {0, 1, 2, 3, 4, 6, 8, 9, 10};
  CToshiList cities(10);
  CitiesOfProvince(*d, kNorth[RandomInt(9)], cities);
  for (CGameObject* e : cities) StrikeWithSnow(static_cast<CToshi*>(e));
  Report(cities, 3, "snow");
}

// ---- revolts ----

bool CMonthlyProcess::IsPlayerInCharge(const CToshi* city) {
  // A player governor decides for his city. A player ruler decides only where there is no valid
  // governor or the delegation is 5; otherwise ResolveRevolt settles the matter without asking.
  if (!IsValidToshi(city)) return false;
  if (IsPlayerOfficer(city->GetTaishu())) return true;
  return IsPlayerOfficer(city->GetRuler()) && (!IsValidBushou(city->GetTaishu()) || city->GetDelegation() == 5);
}

int CMonthlyProcess::GetRevoltDemand(const CToshi* city) {
  // The demand grows with population and with missing public order: 100000 people at order 60 ask
  // for 100000 * 40 / 500 = 8000 food. At order 100 it is zero.
  return MulDivInt(city->GetPopulation(), 100 - city->GetPublicOrder(), 500);
}

void CMonthlyProcess::RaiseRevolts() {
  CGameData* d = Data();
  if (!d) return;
  CToshiList candidates(10);
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu())) continue;
    // The draw is 0 to 80, so a city at order 80 or above does not qualify, while one at order 40
    // does for 40 of the 81 values. All candidates are chosen before any revolt is resolved.
    if (city->GetPublicOrder() < RandomInt(81)) candidates.AddTail(city);
  }
  CToshiList revolted(10);
  for (CGameObject* e : candidates)
    if (ResolveRevolt(static_cast<CToshi*>(e)) == 1) revolted.AddTail(e);
  Report(revolted, 8, "revolts");
}

// Returns 0 when the people are appeased with food and 1 when the revolt breaks out; RaiseRevolts
// reports only the latter. The decision starts at 1, so a city that cannot meet the demand revolts
// without a choice.
int CMonthlyProcess::ResolveRevolt(CToshi* city) {
  const int demand = GetRevoltDemand(city);
  const bool player = IsPlayerInCharge(city);
  int decision = 1;
  if (player) {
    if (city->GetFood() >= demand) {
      const CString prompt = FormatWorldMessageWith(17140, {city}, {city->GetFood()});
      // 勸說（需要軍糧%d） / 鎮壓
      const CString persuade = FormatMessageText("勸說（需要軍糧%d）", {demand});
      const int answer = Services().presenter->AskChoice(prompt.GetString(), {persuade.GetString(), "鎮壓"});
      // An answer outside the two items counts as suppression.
      decision = answer == 0 ? 0 : 1;
    } else {
      Tell(FormatWorldMessage(17139, {city}));
    }
  } else if (city->GetFood() >= demand) {
    CBushou* judge = IsValidBushou(city->GetTaishu()) ? city->GetTaishu() : city->GetRuler();
    // The governor's charisma, or the ruler's where no governor is valid, is set against a draw of
    // 0 to 129. With charisma 90, the draws 0 to 89 appease and the other 40 lead to revolt.
    // Without a valid judge it always breaks out.
    decision = IsValidBushou(judge) ? (RandomInt(130) >= judge->GetCharisma() ? 1 : 0) : 1;
  }
  if (decision == 0) {
    if (player) Tell(FormatWorldMessage(17142, {city}));
    city->SubFood(demand);
    MonthLog("appeased " + std::to_string(city->GetId()) + " food " + std::to_string(demand));
    return 0;
  }
  if (player) Tell(FormatWorldMessage(17141, {city}));
  const int pop = city->GetPopulation();
  // The same toll as in StrikeWithPlague, including the floor of 50000 people, but taken from the
  // serving officers rather than the active ones.
  const int loss = pop / (RandomInt(11) + 10);
  if (pop >= 50000) city->SubPopulation(loss);
  CBushouList serving(50);
  city->GetServingBushou(serving);
  for (CGameObject* e : serving) {
    auto* b = static_cast<CBushou*>(e);
    b->SubSoldiers(Loss(b->GetSoldiers()));
    b->WorsenHealth(RandomInt(3));
  }
  // Public order falls further, so unless it recovers, the city is likelier to qualify in the next
  // round and its demand per head is higher.
  city->SubPublicOrder(Loss(city->GetPublicOrder()));
  AddCityHistory(47080, city);
  return 1;
}

// ---- the economy ----

int CMonthlyProcess::UpdateMerchants() {
  CGameData* d = Data();
  if (!d) return 1;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    city->ClearTravellingMerchant();
    // The chance in percent is a fifth of commerce plus public order, plus 20: commerce 80 and
    // order 70 give 50. A city with a resident merchant gets the travelling one without a draw.
    if (city->HasResidentMerchant() || RandomInt(100) < (city->GetCommerce() + city->GetPublicOrder()) / 5 + 20)
      city->SetTravellingMerchant();
  }
  // Last month's offers are withdrawn first, so no more than the three chosen below are on sale
  // after this step.
  for (int i = 0; i < kItemCount; ++i)
    if (CItem* item = d->GetItem(i); IsValidItem(item)) item->ClearOnSale();
  // The tradeable treasures nobody holds.
  CItemList offered(10);
  offered.SetAllIf0(ItemIsFreeFlag1, 0);
  offered.Shuffle(4);
  const int n = std::min(offered.GetCount(), 3);
  int visited = 0;
  for (int i = 0; i < kToshiCount; ++i) visited += d->GetToshi(i)->HasTravellingMerchant() ? 1 : 0;
  std::string line = "merchants in " + std::to_string(visited) + " cities, offer:";
  for (int i = 0; i < n; ++i) {
    offered.GetAt(i)->SetOnSale();
    line += ' ';
    line += std::to_string(offered.GetAt(i)->GetId());
  }
  MonthLog(line);
  return 1;
}

int CMonthlyProcess::GrowPopulation() {
  CGameData* d = Data();
  if (m_month != 1 || !d) return 1;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    const int p = city->GetPopulation();
    const int o = city->GetPublicOrder();
    // From 500000 people the share drops from a fortieth to a hundredth, while public order counts
    // for more. At order 80, a city of 400000 gains 10000 + 16000 = 26000, and one of 500000 gains
    // 5000 + 21600 = 26600.
    city->AddPopulation(p > 499999 ? p / 100 + o * 270 : p / 40 + o * 200);
  }
  return 1;
}

void CMonthlyProcess::PayOfficer(CToshi* city, CBushou* officer) {
  if (officer->IsStatusIn(kStatusMaskVassal)) {
    const int salary = officer->GetSalary();
    // Salaries are paid in full or not at all. An unpaid vassal loses loyalty by his duty: duty 10
    // costs (30 - 10) / 5 = 4, and from duty 26 upwards the division gives 0.
    if (city->GetGold() < salary) {
      officer->SubLoyalty(std::max(30 - officer->GetDuty(), 0) / 5);
    } else {
      city->SubGold(salary);
      officer->AddGold(salary);
    }
  }
  // This gold is not taken from the city, and it comes even to an officer who is no vassal or
  // whose salary was missed.
  if (officer->HasSkill(kSkillRich)) officer->AddGold(300);
}

int CMonthlyProcess::CollectTaxes() {
  CGameData* d = Data();
  if (m_month % 3 != 1 || !d) return 1;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu())) continue;
    // Income goes in before the pay loop, so this quarter's taxes can cover this quarter's
    // salaries.
    city->AddGold(city->GetGoldIncome());
    CBushouList officers(50);
    city->GetActiveBushou(officers);
    // Pay follows merit, so when gold runs short it is the high-merit officers who have had first
    // call on it.
    SortByMerit(officers);
    for (CGameObject* e : officers) PayOfficer(city, static_cast<CBushou*>(e));
  }
  return 1;
}

void CMonthlyProcess::FeedTroops(CToshi* city, CBushou* officer) {
  if (!officer->IsStatusIn(kStatusMaskServing)) return;
  const int s = officer->GetSoldiers();
  // A soldier eats one unit of food. With 3000 food and 5000 soldiers, 2000 soldiers are lost.
  // This must run before the food is taken, because the shortfall is measured against what is
  // still in store.
  if (city->GetFood() < s) officer->SubSoldiers(s - city->GetFood());
  city->SubFood(s);
}

int CMonthlyProcess::Harvest() {
  CGameData* d = Data();
  if (m_month != 7 || !d) return 1;
  CToshiList harvests(10);
  // History and report cover every valid city with a harvest, even one without a force; the food
  // itself goes only to cities that have a valid force.
  for (int i = 0; i < kToshiCount; ++i)
    if (IsValidToshi(d->GetToshi(i)) && d->GetToshi(i)->HasHarvest()) harvests.AddTail(d->GetToshi(i));
  for (CGameObject* e : harvests) AddCityHistory(47095, static_cast<CToshi*>(e));
  Report(harvests, 2, "harvest");
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu())) continue;
    int f = city->GetFoodIncome();
    // A marked city brings in half as much again: 5000 becomes 7500.
    if (city->TestEventFlags(kHarvestBit)) f = f * 3 / 2;
    city->AddFood(f);
    CBushouList serving(50);
    city->GetServingBushou(serving);
    SortByMerit(serving);
    for (CGameObject* e : serving) FeedTroops(city, static_cast<CBushou*>(e));
    // Reserves eat after the officers' troops. Those left unfed return to the population instead
    // of vanishing: with 1000 food and 1800 reserves, 800 go home.
    const int r = city->GetReserveTroops();
    if (city->GetFood() < r) {
      const int unfed = r - city->GetFood();
      city->SubReserveTroops(unfed);
      city->AddPopulation(unfed);
    }
    city->SubFood(r);
  }
  return 1;
}

bool CMonthlyProcess::IsPactReportable(const CKunshu* force, const CKunshu* partner) {
  // News is due only if a player leads one of the two forces and the first force's target city
  // still belongs to the enemy it was aimed at. The target is read from force alone, so the order
  // of the arguments matters. A true result also guarantees a valid city for the callers'
  // messages.
  if (!HasPlayerLeader(force) && !HasPlayerLeader(partner)) return false;
  const CKunshu* enemy = force->GetAttackTargetKunshu();
  const CToshi* target = force->GetAttackTarget();
  return IsValidKunshu(enemy) && IsValidToshi(target) && target->IsOwnedBy(enemy);
}

// Ends a joint attack early because the alliance beneath it has run out, with message 17156; one
// that runs its full time ends in ExpireJointAttack with 17155.
void CMonthlyProcess::EndJointAttackOf(CKunshu* force) {
  CKunshu* partner = force->GetJointKunshu();
  if (IsValidKunshu(partner) && IsPactReportable(force, partner))
    Tell(FormatWorldMessage(17156, {partner, force, force->GetAttackTarget()}));
  force->ClearJoint();
}

void CMonthlyProcess::ExpireJointAttack(CKunshu* force) {
  if (force->GetJointPeriod() <= 0) return;
  // The call lowers the period and yields what remains, so a period of 1 ends this month. Forces
  // with no joint attack running have already left at the line above.
  if (force->SubJointPeriod(1) > 0) return;
  CKunshu* partner = force->GetJointKunshu();
  if (IsValidKunshu(partner) && IsPactReportable(force, partner))
    Tell(FormatWorldMessage(17155, {partner, force, force->GetAttackTarget()}));
  MonthLog("joint attack ends " + std::to_string(force->GetId()));
  force->ClearJoint();
}

void CMonthlyProcess::AddPactHistory(CKunshu* force, CKunshu* other) {
  CGameData* d = Data();
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (!IsValidBushou(q)) continue;
    // Each player's entry names his own ruler first and the former ally second. Players serving
    // neither force get no entry.
    if (q->GetKunshu() == force)
      AddHistoryTo(q, FormatWorldMessage(47082, {q, force->GetRuler(), other->GetRuler()}), kStatusMaskServing);
    else if (q->GetKunshu() == other)
      AddHistoryTo(q, FormatWorldMessage(47082, {q, other->GetRuler(), force->GetRuler()}), kStatusMaskServing);
  }
}

void CMonthlyProcess::ExpireAlliance(CKunshu* force, CKunshu* other) {
  CGameData* d = Data();
  bool leaderPlayer = HasPlayerLeader(other);
  for (int slot = 0; slot < kPlayerCount && !leaderPlayer; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    leaderPlayer = IsValidBushou(q) && q->IsStatusIn(5);
  }
  if (leaderPlayer) Tell(FormatWorldMessage(17154, {other, force}));
  // Either side may have its own joint attack recorded against the other, so both are checked and
  // ended along with the alliance.
  if (force->GetJointKunshu() == other) EndJointAttackOf(force);
  if (other->GetJointKunshu() == force) EndJointAttackOf(other);
  force->EndAlliance(other);
  AddPactHistory(force, other);
  MonthLog("alliance ends " + std::to_string(force->GetId()) + " " + std::to_string(other->GetId()));
}

int CMonthlyProcess::UpdatePacts() {
  CGameData* d = Data();
  if (!d) return 1;
  for (int a = 0; a < kKunshuCount; ++a) {
    CKunshu* force = d->GetKunshu(a);
    if (!IsValidKunshu(force)) continue;
    for (int b = 0; b < kKunshuCount; ++b) {
      CKunshu* other = d->GetKunshu(b);
      if (b == a || !IsValidKunshu(other) || force->GetAlliancePeriod(other) <= 0) continue;
      // Each side lowers its own copy: the first to reach 0 ends it for both.
      if (force->DecAlliancePeriod(other) == 0) ExpireAlliance(force, other);
    }
    // Runs after the force's alliances, so a joint attack that ended with its alliance is cleared
    // before its own period is looked at.
    ExpireJointAttack(force);
  }
  return 1;
}

int CMonthlyProcess::UpdateMarketRates() {
  CGameRecord* r = Record();
  if (!r) return 1;
  r->RedrawDrift();
  MonthLog("rates " + std::to_string(r->GetDriftLevel()) + " " + std::to_string(r->GetDriftRange()));
  return 1;
}

int CMonthlyProcess::MoveEmperor() {
  CGameData* d = Data();
  if (m_month % 3 != 1 || !d) return 1;
  CKoutei* emperor = d->GetKoutei(0);
  if (!IsValidKoutei(emperor)) return 1;
  CToshi* city = emperor->GetToshi();
  // The chance to move is 70 percent less half the city's public order: order 60 gives 40 percent,
  // order 100 still gives 20.
  if (!IsValidToshi(city) || !RandomPercent(std::max(70 - city->GetPublicOrder() / 2, 0))) return 1;
  CToshiList neighbours(10);
  city->GetNeighbours(neighbours);
  neighbours.Shuffle(4);
  for (CGameObject* e : neighbours) {
    auto* n = static_cast<CToshi*>(e);
    // Only a neighbour under the same force will do. The first one in shuffled order is taken, and
    // if there is none the emperor stays.
    if (IsValidToshi(n) && n->GetKunshu() == city->GetKunshu()) {
      emperor->SetToshi(n);
      MonthLog("emperor moves " + std::to_string(city->GetId()) + " -> " + std::to_string(n->GetId()));
      break;
    }
  }
  return 1;
}
