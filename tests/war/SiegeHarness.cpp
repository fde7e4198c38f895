/*
 * Derives a siege's setup from a number, turns it into cities, units and war state, and steps the
 * war's siege flow until control returns to the host. Build must come before Fight, which reads
 * the two cities that PickCastle stored and the units already added. Two random streams are kept
 * apart: a local one shapes the siege, and the game's generator, seeded as Build ends, drives the
 * fighting. The trace is compared as text, so a change in the order of draws or in the output
 * format changes the golden results.
 */
#include "tests/war/SiegeHarness.h"

#include <sstream>
#include <vector>

#include "engine/Random.h"

namespace siegetest {

namespace {

// A small stream of its own, so that building a siege draws nothing from
// the game's generator.
struct Lcg {
  std::uint32_t s;
  int Next(int n) {
    s = s * 1664525u + 1013904223u;
    // The low eight bits are dropped because the low bits of a generator modulo 2^32 repeat after
    // short periods. The result lies in 0 to n - 1; n below 2 gives 0 but still advances the
    // stream.
    return n < 2 ? 0 : static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
  }
};

// Keeps index order and leaves out the ruler. Build gives the roles by position, so this order
// decides who commands.
std::vector<CBushou*> Officers(CGameData& data, CKunshu* force) {
  std::vector<CBushou*> out;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data.GetBushou(i);
    if (IsValidBushou(b) && b->GetKunshu() == force && b->IsServing() && !b->IsKunshu()) out.push_back(b);
  }
  return out;
}

// Build draws from these tables with the literal lengths 8 and 3, so a change of size must be made
// there too.
constexpr int kAttackTroops[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kDefenceTroops[] = {0, 1, 4};

}  // namespace

// Since 4 and 5 share no factor, sieges 0 to 19 pair each castle kind with each special case once.
// Siege 6, for example, has castle 2, a city food of 0 to 29 and seed 5222; multiples of 5 keep
// the default food and loyalties.
SiegeSetup GoldenSiege(int n) {
  SiegeSetup s;
  Lcg r{static_cast<std::uint32_t>(n * 104729 + 7)};
  s.number = n;
  s.castle = n % 4;
  s.attackers = 3 + r.Next(8);
  s.defenders = 2 + r.Next(6);
  s.wall = 200 + r.Next(800);
  if (n % 5 == 1) s.defenceFood = r.Next(30);  // a starving city
  if (n % 5 == 2) s.attackFood = r.Next(30);   // a starving camp
  s.strongDefender = n % 5 == 3;
  if (n % 5 == 4) s.defected = 1 + r.Next(2);
  s.seed = static_cast<std::uint32_t>(5000 + n * 37);
  return s;
}

void CSiegeHost::Run() {
  if (child) {
    CTask* c = child;
    // Clearing the child first makes the next Run, when control is back, set done instead of
    // starting the task again.
    child = nullptr;
    SetNext(c, 1);
    return;
  }
  done = true;
}

void SiegeTest::SetUp() { warrules::WarRulesTest::SetUp(); }

void SiegeTest::TearDown() { warrules::WarRulesTest::TearDown(); }

void SiegeTest::PickCastle(int kind) {
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* d = Data().GetToshi(i);
    if (!IsValidToshi(d) || d->GetCastleType() != kind || !IsValidKunshu(d->GetKunshu())) continue;
    for (int n = 0; n < d->CountNeighbours(); ++n) {
      CToshi* a = d->GetNeighbour(n);
      if (IsValidToshi(a) && IsValidKunshu(a->GetKunshu()) && a->GetKunshu() != d->GetKunshu()) {
        attackCity_ = a;
        defenceCity_ = d;
        // Army 0 is the attacker's and army 3 the defender's, matching the kinds Build passes to
        // SiegeUnit.
        War().SetArmyToshi(0, a);
        War().SetArmyToshi(3, d);
        return;
      }
    }
  }
  ADD_FAILURE() << "no city of castle kind " << kind;
}

CWarButai* SiegeTest::SiegeUnit(CBushou* b, int kind, int troop, int soldiers, int role) {
  b->SetHeika(troop);
  b->SetSoldiersRaw(soldiers);
  b->SetHealth(0);
  b->SetPlayerIndex(-1);
  EXPECT_TRUE(War().AddButai(b, kind));
  CWarButai* u = War().FindButaiOfBushou(b);
  u->SetRole(role);
  u->SetState(kButaiOnField);
  u->SetStamina(100);
  return u;
}

void SiegeTest::Build(const SiegeSetup& setup) {
  CWarManager& w = War();
  Lcg r{setup.seed};
  PickCastle(setup.castle);
  w.SetDaysLeft(kWarDays);
  w.SetSiegeStartDay(kWarDays);
  w.SetAttackerMorale(70);
  w.SetDefenderMorale(70);
  w.SetFlag(kWarAutoBattle);
  attackCity_->SetFood(setup.attackFood);
  defenceCity_->SetFood(setup.defenceFood);
  defenceCity_->SetDefence(setup.wall);
  // Each call draws two abilities (30 to 95), training (30 to 90), soldiers (1000 to 8000) and
  // then the troop. With a strong defender, a draw of 4000 becomes 12000 in the city and 1333 in
  // the camp.
  const auto make = [&](CBushou* b, int kind, int role, bool defender) -> CWarButai* {
    for (int a = 0; a < 4; ++a) {
      const int v = a < 2 ? 30 + r.Next(66) : 50;
      b->SetAbilityRaw(a, v);
      b->SetBaseAbilityRaw(a, v);
    }
    b->SetTrainingRaw(30 + r.Next(61));
    int soldiers = 1000 + 100 * r.Next(71);
    if (setup.strongDefender) soldiers = defender ? soldiers * 3 : soldiers / 3;
    const int troop = defender ? kDefenceTroops[r.Next(3)] : kAttackTroops[r.Next(8)];
    return SiegeUnit(b, kind, troop, soldiers, role);
  };
  std::vector<CBushou*> off = Officers(Data(), attackCity_->GetKunshu());
  std::vector<CBushou*> def = Officers(Data(), defenceCity_->GetKunshu());
  std::vector<CWarButai*> attackers;
  // A force with too few officers fields fewer units than the setup asks for.
  for (int i = 0; i < setup.attackers && i < static_cast<int>(off.size()); ++i)
    attackers.push_back(make(off[static_cast<std::size_t>(i)], 0,
                             i == 0 ? kRoleSoudaishou : i == 1 ? kRoleSangun : kRoleButaichou, false));
  for (int i = 0; i < setup.defenders && i < static_cast<int>(def.size()); ++i)
    make(def[static_cast<std::size_t>(i)], 3, i == 0 ? kRoleSoudaishou : i == 1 ? kRoleSangun : kRoleButaichou, true);
  // The bound spares unit 0, the commander: with three attackers and two defectors, units 2 and 1
  // change sides.
  for (int i = 0; i < setup.defected && i + 1 < static_cast<int>(attackers.size()); ++i)
    attackers[attackers.size() - 1 - static_cast<std::size_t>(i)]->SetDefected(true);
  w.UpdatePlayerArmies();
  // Seeding last keeps anything drawn during the building from shifting the fight.
  SetRandomSeed(setup.seed);
  PresenterRecord().ClearRecord();
}

int SiegeTest::RunTask(CTask* task, CSiegeHost& host, int limit) {
  host.child = task;
  host.done = false;
  for (int i = 0; i < limit; ++i) {
    host.Step();
    if (host.done) return i + 1;
  }
  return -1;
}

SiegeOutcome SiegeTest::Fight(int dayStepLimit) {
  SiegeOutcome out;
  CWarManager& w = War();
  std::ostringstream o;
  o << "castle " << defenceCity_->GetCastleType() << " wall " << w.GetDefenceCityWall() << " food "
    << attackCity_->GetFood() << "/" << defenceCity_->GetFood() << "\n";
  long long start[2] = {0, 0};
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = w.GetButai(i);
    if (!u->HasBushou()) continue;
    start[u->IsAttacker() ? 0 : 1] += u->GetHeishi();
    o << "u" << i << " kind " << u->GetArmyKind() << " role " << u->GetRole() << " troop " << u->GetHeika()
      << " soldiers " << u->GetHeishi() << (u->HasDefected() ? " defected" : "") << "\n";
  }
  CSiegeHost host(doc_.get());
  auto* flow = new CWarKoujousenFlowProcess(&host, 1);
  host.child = flow;
  host.done = false;
  int before[kWarButaiSlots];
  int wall = 0;
  const auto startDay = [&] {
    for (int i = 0; i < kWarButaiSlots; ++i) before[i] = w.GetButai(i)->GetHeishi();
    wall = w.GetDefenceCityWall();
  };
  const auto endDay = [&](int day) {
    o << "day " << day << " orders " << w.GetAttackerSiegeOrder() << "/" << w.GetDefenderSiegeOrder() << " wall "
      << wall << "->" << w.GetDefenceCityWall() << " morale " << w.GetAttackerMorale() << "/"
      << w.GetDefenderMorale() << "\n";
    for (int i = 0; i < kWarButaiSlots; ++i) {
      const CWarButai* u = w.GetButai(i);
      // An inactive unit is still listed on a day it lost soldiers, so the losses of one that just
      // left the field are not dropped.
      if (!u->HasBushou() || (!u->IsActive() && before[i] == u->GetHeishi())) continue;
      o << "  u" << i << " action " << u->GetSiegeOrder() << " lost " << (before[i] - u->GetHeishi()) << " state "
        << u->GetState() << "\n";
    }
  };
  startDay();
  int day = 1, daysSeen = 0, steps = 0, lastState = 0;
  while (!host.done) {
    // Read before the step, because the flow is not touched again once the host is done. The last
    // state other than 2 then tells whether a closing day line is due.
    if (flow->GetState() != 2) lastState = flow->GetState();
    host.Step();
    if (host.done) {
      // A result the day end set ends the siege before the next day begins.
      if (lastState != 1004) endDay(day);
      break;
    }
    // A changed day count closes the day: its line compares against the old snapshot before
    // startDay takes a new one.
    if (flow->GetDays() != daysSeen) {
      daysSeen = flow->GetDays();
      endDay(day++);
      startDay();
      // The limit holds per day, not per siege: with 20000, the watchdog stops the fight at the
      // 20001st step without a new day.
      steps = 0;
    } else if (++steps > dayStepLimit) {
      out.watchdog = true;
      o << "watchdog: day " << day << "\n";
      break;
    }
  }
  long long end[2] = {0, 0};
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = w.GetButai(i);
    if (u->HasBushou()) end[u->IsAttacker() ? 0 : 1] += u->GetHeishi();
  }
  out.result = w.GetResult();
  out.days = kWarDays - w.GetDaysLeft();
  o << "result " << out.result << " days " << out.days << " losses " << (start[0] - end[0]) << "/"
    << (start[1] - end[1]) << "\n";
  out.trace = o.str();
  return out;
}

// Recorded lines are converted to UTF-8 before the search, and Build clears the record, so earlier
// texts cannot match.
bool SiegeTest::Asked(const std::string& utf8) const {
  for (const std::string& line : PresenterRecord().Lines())
    if (warrules::Utf8(line).find(utf8) != std::string::npos) return true;
  return false;
}

bool SiegeTest::Said(const std::string& utf8) const {
  for (const std::string& c : PresenterRecord().Lines())
    if (warrules::Utf8(c).find(utf8) != std::string::npos) return true;
  return Asked(utf8);
}

}  // namespace siegetest
