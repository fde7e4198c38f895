// The day end of the field battle and of the siege: the one place where
// days pass, supplies are eaten, the weather turns, fire spreads,
// reinforcements arrive and lasting unit states wear off.
#include "war/field/YasenTurnProcess.h"

#include <algorithm>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldView.h"
#include "war/siege/SiegeProcess.h"
#include "war/siege/SiegeScreen.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// Cumulative bounds of tomorrow's weather 0-4 by today's, normal and winter.
constexpr int kNormalWeather[5][5] = {{60, 85, 95, 100, 100},
                                      {5, 65, 85, 100, 100},
                                      {20, 35, 75, 100, 100},
                                      {20, 30, 55, 100, 100},
                                      {20, 35, 75, 95, 100}};
// Two equal neighbouring bounds leave the later weather no chance: after weather 0 the bounds 95,
// 95, 100 rule out 3, and a roll of 97 gives 4. Only the row of weather 3 lets 3 follow in winter.
constexpr int kWinterWeather[5][5] = {
    {60, 85, 95, 95, 100}, {5, 65, 85, 85, 100}, {20, 35, 75, 75, 100}, {15, 25, 50, 90, 100}, {20, 30, 55, 55, 100}};

// Without game data the month falls back to 1, so the weather draw still has a month to work with.
int CurrentMonth() {
  CGameData* data = GetGameDataOfDoc();
  return data ? data->GetGameRecord()->GetMonth() : 1;
}

// An invalid lord gives NoneBushou(), so the announcements can hand the result to a message
// without testing it first.
CBushou* RulerOf(CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }

}  // namespace

CFieldView* CWarYasenBaseProcess::GetFieldViewOfBattle() { return GetFieldView(); }

// A nonzero field selects the field battle's phases and zero the siege's; RunPhases skips what
// does not apply and still steps through the same states.
CWarYasenTurnProcess::CWarYasenTurnProcess(CTask* parent, int field, int quiet)
    : CWarProcess(parent), m_field(field), m_quiet(quiet) {}

// Percent chance per day end to shake off confusion, provocation or a hold. Intelligence 70,
// training 60 and calm 4 give (70 + 120) / 5 + 4 + 3 = 45; training weighs double. A unit without
// an officer gets 0.
int CWarYasenTurnProcess::RecoveryChance(const CWarButai* u) {
  if (!u || !u->HasBushou()) return 0;
  const CBushou* b = u->GetBushou();
  return (b->GetIntelligence() + 2 * b->GetTraining()) / 5 + b->GetCalm() + 3;
}

// Side 0 is the attacker; the defender's side number is 3, as AnnounceArmyArrival uses it.
CBushou* CWarYasenTurnProcess::AttackerLeader() {
  CWarManager* war = GetWarManager();
  return war ? war->GetSideLeader(0) : NoneBushou();
}

// An invalid speaker drops the line as quiet mode does, so callers pass a leader unchecked. Only
// the words are lost; the caller's morale and result changes stand.
void CWarYasenTurnProcess::SpeakUnlessQuiet(CBushou* speaker, int message,
                                            std::initializer_list<const CGameObject*> params) {
  if (m_quiet || !IsValidBushou(speaker)) return;
  ShowBushouSpeech(speaker, FormatWorldMessage(message, params));
}

// Returns true in every case, so that a phase can write "return Finish(n)" and make RunPhases
// stop. A negative result ends the task without recording anything in the war.
bool CWarYasenTurnProcess::Finish(int result) {
  if (CWarManager* war = GetWarManager(); war && result >= 0) war->SetResult(result);
  m_state = kYasenTaskEnd;
  return true;
}

// One call runs phases until one has to pause or the day end is over. m_state keeps the place, so
// the next call resumes with the phase that is due.
void CWarYasenTurnProcess::Step() {
  if (m_state <= kYasenTaskEnd) {
    SetNext(GetParent(), 0);
    return;
  }
  // The phases use the war manager without testing it, so the task ends here when there is none.
  if (!GetWarManager()) {
    m_state = kYasenTaskEnd;
    SetNext(GetParent(), 0);
    return;
  }
  if (m_state == kDayEndStart) m_state = kDaysLeft;
  RunPhases();
  // Control goes back to the parent only at the end state. After a pause the task must keep its
  // turn, or the remaining phases of the day would be lost.
  if (m_state <= kYasenTaskEnd) SetNext(GetParent(), 0);
}

// A phase that returns true has decided the battle and already set the end state. Otherwise the
// next state is stored before the loop goes on, so a resumed step does not run a finished phase
// twice.
void CWarYasenTurnProcess::RunPhases() {
  for (;;) {
    switch (m_state) {
      case kDaysLeft:
        if (Days()) return;
        m_state = kOccupiedObjectives;
        break;
      case kOccupiedObjectives:
        if (m_field && OccupiedObjectives()) return;
        m_state = kSupplies;
        break;
      case kSupplies:
        if (Supplies()) return;
        m_state = kNextWeather;
        break;
      case kNextWeather:
        Weather();
        m_state = kFireSpreads;
        break;
      case kFireSpreads:
        if (m_field) Fire();
        m_state = kTrapsInFire;
        break;
      // While a trap goes off the state stays here, and the next step collects the burning cells
      // afresh instead of trusting the old list.
      case kTrapsInFire:
        // One trap per step; the step ends either way.
        if (!TrapsInFire()) m_state = kConfusion;
        return;
      case kConfusion:
        Confusion();
        m_state = kUnitsWithoutSoldiers;
        break;
      case kUnitsWithoutSoldiers:
        UnitsWithoutSoldiers();
        // The state moves on before the pending switch is tested: when the task resumes after the
        // pushed child, it starts with the result tests and does not defeat the same units again.
        m_state = kResultTests;
        // A defeat may have pushed the delegation review: it runs before
        // the next phase does.
        if (HasPendingSwitch()) return;
        break;
      case kResultTests:
        // Fire, traps and the removal of empty units come before this test, so a battle they
        // decide ends without today's unrest, stamina or arrivals.
        if (ResultTests()) return;
        m_state = kSiegeUnrest;
        break;
      case kSiegeUnrest:
        if (!m_field) SiegeUnrest();
        m_state = kDailyStamina;
        break;
      case kDailyStamina:
        Stamina();
        m_state = kReinforcementArrival;
        break;
      // Four states share this body. Their constants must stay consecutive and in this order, with
      // kActionOrder right behind them: the offset picks the army kind, and the increment leads to
      // the next state. kJointArmyArrival, for example, has offset 1 and brings kind 2.
      case kReinforcementArrival:
      case kJointArmyArrival:
      case kReliefArrival:
      case kSupportArrival: {
        static constexpr int kKinds[4] = {1, 2, 4, 5};
        ArriveArmy(kKinds[m_state - kReinforcementArrival]);
        ++m_state;
        break;
      }
      // The order is assigned after the four arrivals, when newcomers already stand among the
      // active units.
      case kActionOrder:
        ActionOrder();
        m_state = kDailyMarks;
        break;
      case kDailyMarks:
        DailyMarks();
        m_state = kDailyMobility;
        break;
      // Confusion and DailyMarks may have set a unit's mobility to 0; the daily update has to come
      // after both.
      case kDailyMobility:
        if (m_field) Mobility();
        m_state = kHealOnObjectives;
        break;
      case kHealOnObjectives:
        if (m_field) HealOnObjectives();
        m_state = kUncontrolledUnits;
        break;
      case kUncontrolledUnits:
        if (m_field) UncontrolledUnits();
        m_state = kNewDay;
        break;
      case kNewDay:
        NewDay();
        m_state = kYasenTaskEnd;
        return;
      // An unknown state ends the task, since the loop would otherwise never leave it.
      default:
        m_state = kYasenTaskEnd;
        return;
    }
  }
}

// The day is taken off before the test: 2 days left become 1 and the battle goes on, 1 becomes 0
// and it ends with result 9.
bool CWarYasenTurnProcess::Days() {
  CWarManager* war = GetWarManager();
  const int d = war->GetDaysLeft() - 1;
  war->SetDaysLeft(d);
  if (d > 0) return false;
  SpeakUnlessQuiet(AttackerLeader(), 19048, {AttackerLeader(), war->GetDefenderKunshu(), war->GetDefenceCity()});
  return Finish(9);
}

// Each objective of the attacker (owner 0) with an active defending unit on it earns that unit 500
// merit and costs the attacker 5 morale; two of them cost 10. The battle ends with result 7 when
// that morale reaches 0.
bool CWarYasenTurnProcess::OccupiedObjectives() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return false;
  int n = 0;
  for (int i = 0; i < kWarObjectives; ++i) {
    const CWarObjective* o = map->GetObjective(i);
    if (!o || !o->IsOnMap() || o->GetOwner() != 0) continue;
    CWarButai* u = war->GetButaiAt(o->GetPos().x, o->GetPos().y);
    if (!u || !u->IsActive() || !u->IsDefender()) continue;
    u->AddMerit(500);
    ++n;
  }
  if (n == 0) return false;
  war->SubAttackerMorale(5 * n);
  SpeakUnlessQuiet(AttackerLeader(), 19049, {AttackerLeader(), war->GetDefenderKunshu(), war->GetDefenceCity()});
  // Finish runs only if the morale is 0, because && stops at a false left side. The exact
  // comparison relies on morale not dropping below zero.
  return war->GetAttackerMorale() == 0 && Finish(7);
}

// The attacker is served first, so if both sides would break on the same day, result 7 stands and
// the defender's loss is not reached.
bool CWarYasenTurnProcess::Supplies() {
  CWarManager* war = GetWarManager();
  struct Side {
    CToshi* city;
    int need;  // the side's daily food
    bool attacker;
  };
  const Side sides[2] = {{war->GetAttackCity(), war->AttackerStrengthClass(), true},
                         {war->GetDefenceCity(), war->DefenderStrengthClass(), false}};
  for (const Side& s : sides) {
    // An invalid city counts as one without food, so its side loses morale each day.
    const int f = IsValidToshi(s.city) ? s.city->GetFood() : 0;
    const int need = s.need;
    if (f <= 0) {
      if (s.attacker) {
        war->SubAttackerMorale(10);
        if (war->GetAttackerMorale() == 0) return Finish(7);
      } else {
        war->SubDefenderMorale(10);
        if (war->GetDefenderMorale() == 0) return Finish(2);
      }
    } else {
      // Eating stops at zero: 120 food against a need of 200 leaves 0. The short ration costs no
      // morale today; the penalty of 10 starts at the next day end, which finds the store empty.
      s.city->SetFood(f - std::min(f, need));
    }
  }
  return false;
}

// Picks the first weather whose bound lies above the roll. With weather 1 today in the normal
// table, a roll of 70 passes 5 and 65, falls under 85 and gives weather 2.
int CWarYasenTurnProcess::ChooseNextWeather(int weather, int month) {
  const int r = RandomInt(100);
  // A weather outside 0 to 4 is read as 0, which keeps the table index in range.
  const int today = (weather >= 0 && weather <= 4) ? weather : 0;
  const CWarManager* war = GetWarManager();
  const bool winter = CWarWeather::HasSnowyWinter(war ? war->GetDefenceCity() : nullptr, month);
  const int(&row)[5] = winter ? kWinterWeather[today] : kNormalWeather[today];
  for (int w = 0; w < 5; ++w)
    if (r < row[w]) return w;
  // Every row ends at 100, so a roll of 0 to 99 returns inside the loop; this value covers the
  // path the loop leaves open.
  return kWeatherFair;
}

void CWarYasenTurnProcess::Weather() {
  CWarManager* war = GetWarManager();
  CWarWeather* w = war->GetWeather();
  const int month = CurrentMonth();
  // A lock holds the weather and is used up by one per day end: with a lock of 2 the weather stays
  // twice and is drawn again the third time. The wind below is not locked and has an even chance
  // of a new draw.
  if (war->GetWeatherLock() > 0)
    war->SetWeatherLock(war->GetWeatherLock() - 1);
  else
    w->SetWeather(ChooseNextWeather(w->GetWeather(), month));
  if (RandomPercent(50)) w->SetWind(CWarWeather::DrawMonthlyWind(month));
}

void CWarYasenTurnProcess::BurnButai(CWarButai* u) {
  CWarManager* war = GetWarManager();
  if (!war || !u || !u->HasBushou()) return;
  war->InflictCasualties(u, nullptr, 0);
  CBushou* b = u->GetBushou();
  // A higher health value means a worse condition, and 7 is the ceiling here. An officer with war
  // 90 worsens by one step with a chance of (120 - 90) / 3 = 10 percent.
  if (RandomPercent((120 - b->GetWar()) / 3) && b->GetHealth() < 7) b->SetHealth(b->GetHealth() + 1);
}

// The fires are brought up to date first, so units burn by the cells as they are now. The unit's
// own burning mark and a burning cell under it count separately, so a unit with both takes losses
// twice.
void CWarYasenTurnProcess::Fire() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  DouseAllFires();
  SpreadFire(m_quiet ? 0 : 1);
  if (!map) return;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive()) continue;
    if (u->TestMark(kMarkBurning)) BurnButai(u);
    // The position is read after the first burning, and an invalid one is skipped before the map
    // is asked for its cell.
    const CWarMapPos p = u->GetPos();
    if (p.IsValid() && map->GetCell(p.x, p.y)->IsBurning()) BurnButai(u);
  }
}

// Handles only the head of the list and passes on whether that trap went off. False, from an empty
// list or a trap that stays still, ends the phase.
bool CWarYasenTurnProcess::TrapsInFire() {
  if (CollectBurningTrapCells(m_burningTraps) <= 0) return false;
  const CWarMapPos p = m_burningTraps.GetHeadPos();
  // Without the trap check no trap can go off; the cells keep their marks.
  return SpringTrapAt(p.x, p.y);
}

void CWarYasenTurnProcess::Confusion() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !u->IsConfused()) continue;
    if (!RandomPercent(RecoveryChance(u))) continue;
    // Quiet mode or a hidden unit suppresses only the words; the mark and mobility change all the
    // same, so shown and quiet battles follow the same rules.
    if (!m_quiet && (!m_field || u->IsShownOnMap()))
      ShowBushouSpeech(u->GetBushou(), FormatWorldMessage(19065, {u->GetBushou()}));
    u->ClearMark(kMarkConfused);
    u->SetMobility(0);
  }
}

// Catches units that reached the day end's later phases with no soldiers, for instance after the
// fire. A defeat can push another task, which RunPhases lets run first.
void CWarYasenTurnProcess::UnitsWithoutSoldiers() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetHeishi() <= 0) DefeatButai(nullptr, u, NoneToshi(), 1, 0, 1, 0);
  }
}

// Unlike Finish, this passes no result code of its own; it only ends the day end when the deciding
// function reports an outcome.
bool CWarYasenTurnProcess::ResultTests() {
  // The field battle ends on a withdrawn ruler, the siege on its fallen wall.
  const bool decided = m_field ? GetWarManager()->DecideResult() != 0 : DecideSiegeResult() != kWarUndecided;
  if (!decided) return false;
  m_state = kYasenTaskEnd;
  return true;
}

void CWarYasenTurnProcess::SiegeUnrest() {
  CWarManager* war = GetWarManager();
  CToshi* city = war->GetDefenceCity();
  if (!IsValidToshi(city)) return;
  // Public order stops falling at 39. The two chances below use the lowered value: from 60 it
  // drops to 59, and development and commerce each have a 41 percent chance to lose a point, down
  // to 49 at the lowest.
  if (city->GetPublicOrder() >= 40) city->SetPublicOrder(city->GetPublicOrder() - 1);
  if (city->GetDevelopment() >= 50 && RandomPercent(100 - city->GetPublicOrder()))
    city->SetDevelopment(city->GetDevelopment() - 1);
  if (city->GetCommerce() >= 50 && RandomPercent(100 - city->GetPublicOrder()))
    city->SetCommerce(city->GetCommerce() - 1);
}

void CWarYasenTurnProcess::Stamina() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || u->GetStamina() == 100) continue;
    const int health = std::clamp(u->GetBushou()->GetHealth(), 0, 7);
    // Health sets both gain and ceiling: at 0 a unit gains 4 up to 100, at 7 it gains 1 up to 30.
    // The ceiling also pulls down: stamina 80 at health 4 becomes min(82, 60) = 60.
    u->SetStamina(std::min(u->GetStamina() + (9 - health) / 2, (10 - health) * 10));
  }
}

int CWarYasenTurnProcess::CollectWaitingArmy(int k, CWarButaiList& list) {
  return FillWarButaiList(list, WaitingKindFilter(k));
}

int CWarYasenTurnProcess::CollectArmy(int k, CWarButaiList& list) {
  return FillWarButaiList(list, ActiveKindFilter(k));
}

// Newcomers are the units that waited before the call and are active after it. If A and B waited,
// C was active and only A gets in, then A alone is announced, as a reinforcement, because C was
// there before.
void CWarYasenTurnProcess::ArriveArmy(int k) {
  CWarManager* war = GetWarManager();
  CWarButaiList waiting(50), arrived(50), now(50);
  if (CollectWaitingArmy(k, waiting) == 0) return;
  const int before = CollectArmy(k, now);
  war->ArriveWaitingButai(k, m_field != 0, false);
  CollectArmy(k, now);
  MakeButaiAcquainted(now);
  for (CGameObject* o : now)
    if (waiting.Contains(o)) arrived.AddTail(o);
  const int c = arrived.GetCount();
  // The view is redrawn before the speeches, so the map can show the units while they are being
  // announced.
  if (m_field && c > 0) GetFieldView()->UpdateView(kFieldUpdateAll, nullptr, nullptr);
  // A shown siege's panels count the newcomers before they are announced.
  if (!m_field && !m_quiet && c > 0) CWarKoujousenProcess::Screen().Refresh();
  if (before == 0 && c > 0) AnnounceArmyArrival(k, arrived);
  if (before > 0 && c > 0) AnnounceReinforcement(k, arrived);
  DismountReliefArmy(k);
}

namespace {
// The arriving units by their officers' merit, highest first.
std::vector<CWarButai*> ByMerit(CWarButaiList& list) {
  // The sorting works on a copy, so the caller's list keeps its order.
  CWarButaiList sorted(50);
  sorted.Assign(list);
  sorted.Sort0(OfficerMeritKey, 0);
  std::vector<CWarButai*> units;
  for (CGameObject* o : sorted) units.push_back(static_cast<CWarButai*>(o));
  return units;
}
}  // namespace

// Kinds 1 and 2 come for the attacker, 4 and 5 for the defender. The officer with the highest
// merit speaks, and the side's leader answers if there is a valid one.
void CWarYasenTurnProcess::AnnounceArmyArrival(int k, CWarButaiList& list) {
  CWarManager* war = GetWarManager();
  const std::vector<CWarButai*> units = ByMerit(list);
  if (units.empty()) return;
  CBushou* speaker = units.front()->GetBushou();
  const bool attacking = k <= 2;
  CKunshu* enemy = attacking ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  CKunshu* own = attacking ? war->GetAttackerKunshu() : war->GetDefenderKunshu();
  CBushou* leader = war->GetSideLeader(attacking ? 0 : 3);
  if (attacking)
    war->AddAttackerMorale(5);
  else
    war->AddDefenderMorale(5);
  // The morale gain of 5 comes before this exit, so a campaign scene replaces the words but not
  // the gain.
  if (PlayCampaignArrivalScene(k)) return;
  CKunshu* arriving = war->GetArmyKunshu(k);
  ShowBushouSpeech(speaker, FormatWorldMessage(19055, {speaker, RulerOf(enemy)}));
  ShowMessage(FormatWorldMessage((k == 1 || k == 4) ? 19056 : 19057, {own, arriving}), -1);
  if (IsValidBushou(leader))
    ShowBushouSpeech(leader, FormatWorldMessage(speaker->IsWarCommander() ? 19058 : 19061, {leader, arriving}));
}

// Used when units of this kind were already active: the side gains no morale and its leader gives
// no answer.
void CWarYasenTurnProcess::AnnounceReinforcement(int k, CWarButaiList& list) {
  CWarManager* war = GetWarManager();
  const std::vector<CWarButai*> units = ByMerit(list);
  if (units.empty()) return;
  CBushou* speaker = units.front()->GetBushou();
  if (PlayCampaignArrivalScene(k)) return;
  CKunshu* enemy = k <= 2 ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  CKunshu* own = k <= 2 ? war->GetAttackerKunshu() : war->GetDefenderKunshu();
  ShowBushouSpeech(speaker, FormatWorldMessage(19064, {speaker, RulerOf(enemy)}));
  ShowMessage(FormatWorldMessage((k == 1 || k == 4) ? 19056 : 19057, {own, war->GetArmyKunshu(k)}), -1);
}

// True means a scene took the place of the usual announcement, and the callers then say nothing
// more.
bool CWarYasenTurnProcess::PlayCampaignArrivalScene(int k) {
  return WarServices().fieldHooks->PlayArrivalScene(*this, k);
}

void CWarYasenTurnProcess::DismountReliefArmy(int k) {
  CWarManager* war = GetWarManager();
  // Only kinds 4 and 5 are changed, and only in a siege or an automatic battle; in a shown field
  // battle they keep their mounts.
  if (!war || (m_field && !war->IsAutoBattle()) || (k != 4 && k != 5)) return;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Every unit of the kind with an officer is converted, including those still waiting, since
    // activity is not tested. The change is made on the officer's own troop type.
    if (!u->HasBushou() || u->GetArmyKind() != k) continue;
    const int h = u->GetBushou()->GetHeika();
    // Cavalry, heavy cavalry, siege towers and elephants come as infantry.
    if (h == 2 || h == 3 || h == 5 || h == 7) u->GetBushou()->SetHeika(0);
  }
}

void CWarYasenTurnProcess::ActionOrder() { GetWarManager()->AssignActionOrder(); }

// The mark and the provoker are cleared together, so that an unprovoked unit does not keep
// pointing at an enemy.
void CWarYasenTurnProcess::EndProvocation(CWarButai* u, int quiet) {
  if (!quiet && u->IsShownOnMap()) ShowBushouSpeech(u->GetBushou(), FormatWorldMessage(19066, {u->GetBushou()}));
  u->ClearMark(kMarkProvoked);
  u->ClearProvoker();
}

// A provocation ends at once when its provoker is gone. Otherwise the remaining days block the
// roll: with 2 days left, two day ends pass at chance 0 and the third rolls the recovery chance.
// The count drops after the test, which is why the order matters.
void CWarYasenTurnProcess::RecoverFromProvocation(CWarButai* u, int quiet) {
  if (u->TestMark(kMarkProvoked)) {
    const CWarButai* p = u->GetProvoker();
    if (!p || !p->IsActive()) {
      EndProvocation(u, quiet);
    } else {
      const int chance = u->GetProvocationDays() > 0 ? 0 : RecoveryChance(u);
      if (RandomPercent(chance)) EndProvocation(u, quiet);
    }
  }
  u->DecProvocationDays();
}

// A hold has no day count, so the unit may roll free at the first day end.
void CWarYasenTurnProcess::RecoverFromHold(CWarButai* u, int quiet) {
  if (!u->TestMark(kMarkHeld) || !RandomPercent(RecoveryChance(u))) return;
  if (!quiet && u->IsShownOnMap()) ShowBushouSpeech(u->GetBushou(), FormatWorldMessage(19067, {u->GetBushou()}));
  u->ClearMark(kMarkHeld);
}

void CWarYasenTurnProcess::DailyMarks() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive()) continue;
    if (m_field) {
      RecoverFromProvocation(u, m_quiet);
      RecoverFromHold(u, m_quiet);
      // A forced march lasts over the day end only for a unit that also carries the waited mark;
      // others lose the march and their mobility.
      if (u->TestMark(kMarkForcedMarch) && !u->TestMark(kMarkWaited)) {
        u->ClearMark(kMarkForcedMarch);
        u->SetMobility(0);
      }
      u->ClearMark(kMarkMoved | kMarkStrategyUsed | kMarkEvading);
    }
    // The acted mark goes in both kinds of battle, so that units can take a turn on the new day.
    u->ClearMark(kMarkActed);
  }
}

void CWarYasenTurnProcess::Mobility() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->IsActive()) u->UpdateMobility();
}

void CWarYasenTurnProcess::HealOnObjectives() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return;
  for (int i = 0; i < kWarObjectives; ++i) {
    const CWarObjective* o = map->GetObjective(i);
    if (!o || !o->GetPos().IsValid()) continue;
    CWarButai* u = war->GetButaiAt(o->GetPos().x, o->GetPos().y);
    if (!u || !u->IsActive()) continue;
    // Objectives number their owners 0 and 1, while stratagem records and side leaders use 0 and
    // 3; the two must not be mixed.
    const bool own = (o->GetOwner() == 0 && u->IsAttacker()) || (o->GetOwner() == 1 && u->IsDefender());
    if (!own) continue;
    // At most 500 wounded return per day, moved from one count to the other: 800 wounded become
    // 300, and the unit gains 500 soldiers.
    const int back = std::min(u->GetWounded(), 500);
    u->SetWounded(u->GetWounded() - back);
    u->SetHeishi(u->GetHeishi() + back);
  }
}

void CWarYasenTurnProcess::UncontrolledUnits() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive()) continue;
    CBushou* b = u->GetBushou();
    // The morale the unit needs to stay under control. Loyalty 60, 20 days left, bravery 5 and
    // duty 10 give 130 - 60 - 20 - 10 - 10 = 30: at morale 29 it acts at will, at 30 it obeys
    // again. The bar rises by one as each day passes.
    const int t = 130 - b->GetLoyalty() - war->GetDaysLeft() - 2 * b->GetBravery() - b->GetDuty();
    const int m = war->GetSideMorale(u);
    if (u->TestMark(kMarkAtWill)) {
      if (m < t) continue;
      // In a campaign battle a unit with the scene mark stays at will, however high the morale
      // climbs.
      if (war->IsCampaignBattle() && u->TestMark(kMarkAtWillScene)) continue;
      u->ClearMark(kMarkAtWill);
      if (!m_quiet) ShowBushouSpeech(b, FormatWorldMessage(19069, {b}));
    } else if (!b->IsPlayer() && m < t) {
      u->SetMark(kMarkAtWill);
      if (!m_quiet) ShowBushouSpeech(b, FormatWorldMessage(19068, {b}));
    }
  }
}

void CWarYasenTurnProcess::NewDay() {
  CWarManager* war = GetWarManager();
  // Only a battle shown on screen announces its day.
  if (!war->TestFlag(kWarFieldShown) && !war->TestFlag(kWarSiegeShown)) return;
  // The status plate's days left follow the war only once the step is over:
  // renew them now, so that the plate under the new day's words already
  // reads the day they name.
  if (CGameDoc* doc = GetDocument()) doc->DispatchVOCommand(3, kWarManagerKey, war->GetId(), 0, CGameDoc::kMainViewKey);
  const CString format = FormatWorldMessage(19083);
  // Days has already taken today off, so 30 days left read as day 1 and 29 as day 2.
  ShowMessage(FormatMessageText(format.GetString(), {31 - war->GetDaysLeft()}), -1);
}

// ---- stratagem-record filters ----

namespace {
const CWarSakuryaku* Record(ListArg* b) { return b ? ListElement<CWarSakuryaku>(b) : nullptr; }
// A record whose kind lies outside 0 to kSakuryakuKinds - 1 is passed over by the filters built on
// this test.
bool Live(const CWarSakuryaku* r) { return r && r->GetKind() >= 0 && r->GetKind() < kSakuryakuKinds; }
bool LiveOwned(ListArg* b, int owner) {
  const CWarSakuryaku* r = Record(b);
  return Live(r) && r->GetOwner() == owner;
}
bool LiveKind(ListArg* b, int kind) {
  const CWarSakuryaku* r = Record(b);
  return Live(r) && r->GetKind() == kind;
}
// LiveOwned comes first because it also rejects a null record, which the class lookup after &&
// would dereference.
bool HasClass(ListArg* b, int owner, std::uint32_t cls) {
  const CWarSakuryaku* r = Record(b);
  return LiveOwned(b, owner) && (CWarSakuryaku::GetSakuryakuClass(r->GetKind()) & cls) != 0;
}
// Lets one unset record stand for several of the same kind and owner: of unset ones in slots 2, 5
// and 7 only slot 2 passes. This relies on the record's id being its slot number.
bool FirstOfKind(ListArg* b, int owner) {
  const CWarSakuryaku* r = Record(b);
  if (!LiveOwned(b, owner) || r->IsSet()) return false;
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < r->GetId() && i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* o = war->GetSakuryaku(i);
    if (Live(o) && o->GetKind() == r->GetKind() && o->GetOwner() == owner) return false;
  }
  return true;
}
}  // namespace

int IsAttackerSakuryaku(ListArg* b) { return LiveOwned(b, 0); }
int IsDefenderSakuryaku(ListArg* b) { return LiveOwned(b, 3); }
int IsAttackerUnsetSakuryaku(ListArg* b) { return LiveOwned(b, 0) && !Record(b)->IsSet(); }
int IsDefenderUnsetSakuryaku(ListArg* b) { return LiveOwned(b, 3) && !Record(b)->IsSet(); }
// Trap kinds are numbered below all others, so one comparison is enough; the five filters that
// follow test kinds 0 to 4 singly.
int IsTrapSakuryaku(ListArg* b) {
  const CWarSakuryaku* r = Record(b);
  return Live(r) && r->GetKind() < kTrapKinds;
}
int IsKakeiTrap(ListArg* b) { return LiveKind(b, 0); }
int IsSuikeiTrap(ListArg* b) { return LiveKind(b, 1); }
int IsRakusekiTrap(ListArg* b) { return LiveKind(b, 2); }
int IsKanseiTrap(ListArg* b) { return LiveKind(b, 3); }
int IsDokukeiTrap(ListArg* b) { return LiveKind(b, 4); }
int IsAttackerYasenSakuryaku(ListArg* b) { return HasClass(b, 0, kSakuryakuField); }
int IsDefenderYasenSakuryaku(ListArg* b) { return HasClass(b, 3, kSakuryakuField); }
int IsAttackerKoujousenSakuryaku(ListArg* b) { return HasClass(b, 0, kSakuryakuSiege); }
int IsDefenderKoujousenSakuryaku(ListArg* b) { return HasClass(b, 3, kSakuryakuSiege); }
int IsAttackerFirstOfKind(ListArg* b) { return FirstOfKind(b, 0); }
int IsDefenderFirstOfKind(ListArg* b) { return FirstOfKind(b, 3); }
// Sort key that takes the kind as it stands, without the range test; a missing record gets -1,
// below any valid kind.
int SakuryakuKindKey(ListArg* b) {
  const CWarSakuryaku* r = Record(b);
  return r ? r->GetKind() : -1;
}
