/*
 * Fights whole field battles with no player and turns each into a text that can be compared from
 * run to run. Build turns a setup, from GoldenBattle or a test's own values, into map, weather,
 * armies and traps in the fixture's war, so it must come before Fight or FightOneDay. Fight then
 * steps the war to its end or to the watchdog and gathers the trace. Two random sources stay
 * apart: Lcg shapes the battle, and the game's generator, seeded near the end of Build, serves the
 * fighting. DayActions is shared state that NoteAction fills and Fight empties day by day.
 */
#include "tests/war/FieldBattleHarness.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "engine/Random.h"
#include "tools/KitFieldMap.h"
#include "war/field/YasenMainProcess.h"
#include "world/GameRecord.h"
#include "world/Spot.h"

namespace fieldturn {

namespace {

// A small stream of its own, so that building a battle draws nothing from
// the game's generator.
struct Lcg {
  std::uint32_t s;
  int Next(int n) {
    s = s * 1664525u + 1013904223u;
    // The low eight bits are dropped because they repeat soonest in a generator that wraps at 32
    // bits. The state has moved on even when n is below 2, so each call costs exactly one draw.
    return n < 2 ? 0 : static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
  }
};

// The actions asked for this day, by unit slot.
std::map<int, std::string>& DayActions() {
  static std::map<int, std::string> m;
  return m;
}
// Appends to the unit's list for the day, with "?" after an action that was not made: kind 3 made
// and then kind 5 not made reads "3,5?".
void NoteAction(const CWarButai* unit, int kind, bool made) {
  if (!unit) return;
  std::string& s = DayActions()[unit->GetSlot()];
  if (!s.empty()) s += ",";
  s += std::to_string(kind);
  if (!made) s += "?";
}

// Serving officers of a force that are not its ruler, in record order.
std::vector<CBushou*> Officers(CGameData& data, CKunshu* force) {
  std::vector<CBushou*> out;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data.GetBushou(i);
    if (IsValidBushou(b) && b->GetKunshu() == force && b->IsServing() && !b->IsKunshu()) out.push_back(b);
  }
  return out;
}

// Build picks from this with Next(6), so that number has to follow the length of the table.
constexpr int kTroops[] = {0, 1, 2, 3, 4, 7};

}  // namespace

// The order of the draws is part of the result: one more or one fewer shifts the fields drawn
// after it and so changes the golden traces. For n = 13 the remainders give winter (13 % 3 = 1),
// no traps (13 % 4 = 1), 1 to 3 reinforcements (13 % 5 = 3) and a defence food of 0 to 49 (13 % 7
// = 6).
BattleSetup GoldenBattle(int n) {
  BattleSetup s;
  Lcg r{static_cast<std::uint32_t>(n * 7919 + 17)};
  s.number = n;
  s.attackers = 3 + r.Next(10);
  s.defenders = 3 + r.Next(10);
  s.winter = n % 3 == 1;
  s.traps = n % 4 == 2 ? 2 + r.Next(4) : 0;
  s.reinforcements = n % 5 == 3 ? 1 + r.Next(3) : 0;
  s.relief = n % 5 == 4 ? 1 + r.Next(3) : 0;
  s.plan = r.Next(4);
  if (n % 7 == 5) s.attackFood = 40 + r.Next(200);
  if (n % 7 == 6) s.defenceFood = r.Next(50);
  s.seed = static_cast<std::uint32_t>(1000 + n * 31);
  return s;
}

void FieldBattleTest::SetUp() {
  FieldTurnTest::SetUp();
  makers_.Reset(WarCommandMakers());
}

void FieldBattleTest::Build(const BattleSetup& setup) {
  CWarManager& w = War();
  Lcg r{setup.seed};
  // The battlefield of the spot between the two cities, as the kit lays it.
  CSpot* spot = defenceCity_->GetSpotTo(attackCity_);
  const int place = IsValidSpot(spot) ? spot->GetId() % 192 : setup.number;
  const tavo::tool::Bytes entry = tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(1, place));
  CWarYasenMap* map = CreateWarYasenMap();
  // A failed ASSERT returns from Build alone and leaves the war half built, so the golden test
  // checks HasFatalFailure before it fights.
  ASSERT_TRUE(map->TakeEntry(entry.data(), entry.size(), nullptr));
  w.SetBattlefieldNumber(place);
  Data().GetGameRecord()->SetMonth(setup.winter ? 11 : 5);
  w.GetWeather()->SetWeather(setup.winter ? kWeatherSnow : kWeatherFair);
  w.GetWeather()->SetWind(r.Next(9));
  w.SetAttackPlan(setup.plan);
  w.SetDaysLeft(kWarDays);
  w.SetAttackerMorale(70);
  w.SetDefenderMorale(70);
  w.SetFlag(kWarFieldShown);
  attackCity_->SetFood(setup.attackFood);
  defenceCity_->SetFood(setup.defenceFood);

  // Gives an officer his numbers and enters him in the war. Abilities 0 and 1 are drawn from 30 to
  // 95 and the other two stay at 50; soldiers run from 1000 to 8000 in hundreds, training from 30
  // to 90. The five draws are spent before AddButai can refuse, so a refusal does not shift the
  // numbers of the next officer.
  const auto make = [&](CBushou* b, int kind, int role) -> CWarButai* {
    for (int a = 0; a < 4; ++a) {
      const int v = a < 2 ? 30 + r.Next(66) : 50;
      b->SetAbilityRaw(a, v);
      b->SetBaseAbilityRaw(a, v);
    }
    b->SetSoldiersRaw(1000 + 100 * r.Next(71));
    b->SetTrainingRaw(30 + r.Next(61));
    b->SetHeika(kTroops[r.Next(6)]);
    b->SetHealth(0);
    b->SetPlayerIndex(-1);
    if (!w.AddButai(b, kind)) return nullptr;
    CWarButai* u = w.FindButaiOfBushou(b);
    u->SetRole(role);
    u->SetStamina(100);
    u->ResetStratagemPoints();
    return u;
  };
  // Tries ten entry numbers from base on: 11 to 20 for attackers, 1 to 10 for defenders.
  const auto place_on = [&](CWarButai* u, int base) {
    CWarMapPos cell;
    for (int n = base; n < base + 10; ++n)
      if (map->FindFreeEntryCell(n, cell)) break;
    if (!cell.IsValid()) {
      // More units than entry cells: the free cell nearest the first one.
      CWarMapPos first;
      map->FindEntryCell(base, first);
      int best = 1 << 20;
      for (int y = 0; y < kWarMapSize; ++y)
        for (int x = 0; x < kWarMapSize; ++x) {
          const CWarMapCell* c = map->GetCell(x, y);
          if (w.IsButaiAt(x, y) || c->GetTerrain() == kTerrainPeak || c->IsWater() || c->GetObjectiveIndex() >= 0)
            continue;
          // Strictly nearer only, so among equal cells the first in row order wins and the placing
          // repeats.
          if (first.Distance(x, y) < best) best = first.Distance(x, y), cell.Set(x, y);
        }
      // With no cell left the unit stays in the war but is not put on the field.
      if (!cell.IsValid()) return;
    }
    u->SetState(kButaiOnField);
    u->SetPos(cell.x, cell.y);
    u->ResetFieldState();
    u->UpdateMobility();
  };
  std::vector<CBushou*> off = Officers(Data(), attackCity_->GetKunshu());
  std::vector<CBushou*> def = Officers(Data(), defenceCity_->GetKunshu());
  // Both cursors run on into the later armies, so no officer is used twice. They also pass an
  // officer whom make refused, which leaves that army one unit smaller.
  std::size_t ia = 0, id = 0;
  for (int i = 0; i < setup.attackers && ia < off.size(); ++i)
    if (CWarButai* u = make(off[ia++], 0, i == 0 ? kRoleSoudaishou : i == 1 ? kRoleSangun : kRoleButaichou))
      place_on(u, 11);
  for (int i = 0; i < setup.defenders && id < def.size(); ++i)
    if (CWarButai* u = make(def[id++], 3, i == 0 ? kRoleSoudaishou : i == 1 ? kRoleSangun : kRoleButaichou))
      place_on(u, 1);
  // Later armies wait for their day.
  CToshi* relief = NoneToshi();
  // There is no break, so the last valid neighbour other than the attacking city is kept; without
  // one, relief stays NoneToshi().
  for (int n = 0; n < defenceCity_->CountNeighbours(); ++n)
    if (CToshi* c = defenceCity_->GetNeighbour(n); IsValidToshi(c) && c != attackCity_) relief = c;
  w.SetArmyToshi(1, attackCity_);
  w.SetArrivalBase(1, w.ComputeArrivalBase(attackCity_));
  w.SetArmyToshi(4, relief);
  w.SetArrivalBase(4, w.ComputeArrivalBase(relief));
  // These units get no cell here, only an arrival day: three of them take 26, 25 and 24.
  for (int i = 0; i < setup.reinforcements && ia < off.size(); ++i)
    if (CWarButai* u = make(off[ia++], 1, kRoleButaichou)) u->SetState(kButaiWaiting), u->SetArrivalDay(26 - i);
  for (int i = 0; i < setup.relief && id < def.size(); ++i)
    if (CWarButai* u = make(def[id++], 4, kRoleButaichou)) u->SetState(kButaiWaiting), u->SetArrivalDay(27 - i);
  // The defender's traps on cells that can hold them.
  for (int i = 0; i < setup.traps; ++i) {
    const int kind = r.Next(5);
    CWarMapNodeList sites(kWarMapCells);
    // A kind without sites is skipped, and so is a drawn cell that a unit holds, so setup.traps is
    // an upper limit.
    if (map->CollectTrapSites(sites, kind) == 0) continue;
    CGameObject* node = sites.GetAt(r.Next(sites.GetCount()));
    const CWarMapPos p = node ? static_cast<CWarMapNode*>(node)->GetPos() : CWarMapPos();
    if (p.IsValid() && !w.IsButaiAt(p.x, p.y)) w.AddSakuryaku(kind, 3, p.x, p.y);
  }
  w.UpdatePlayerArmies();
  w.AssignActionOrder();
  fieldScreen_.observed = true;
  // Seeded after the armies and traps are in place, so whatever the steps above may have drawn
  // from the game's generator cannot reach the battle.
  SetRandomSeed(setup.seed);
  GetNullFieldView()->ClearCalls();
  // A test that reads the view's calls has to switch recording on after Build.
  GetNullFieldView()->SetRecording(false);
  PresenterRecord().ClearRecord();
}

std::string FieldBattleTest::DescribeSetup() const {
  std::ostringstream o;
  CWarManager* w = GetWarManager();
  o << "plan " << w->GetAttackPlan() << " month "
    << const_cast<FieldBattleTest*>(this)->Data().GetGameRecord()->GetMonth() << " food " << attackCity_->GetFood()
    << "/" << defenceCity_->GetFood() << "\n";
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = w->GetButai(i);
    if (!u->HasBushou()) continue;
    const CBushou* b = u->GetBushou();
    o << "u" << i << " kind " << u->GetArmyKind() << " role " << u->GetRole() << " troop " << b->GetHeika() << " war "
      << b->GetWar() << " int " << b->GetIntelligence() << " soldiers " << b->GetSoldiers() << " at " << u->GetPos().x
      << "," << u->GetPos().y << (u->GetState() == kButaiWaiting ? " waiting" : "") << "\n";
  }
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* s = w->GetSakuryaku(i);
    if (s->IsValid()) o << "trap " << s->GetKind() << " at " << s->GetPos().x << "," << s->GetPos().y << "\n";
  }
  return o.str();
}

namespace {

struct Snapshot {
  int soldiers[kWarButaiSlots];
  void Take(CWarManager& w) {
    // Empty slots are stored as 0, so each entry can be compared later.
    for (int i = 0; i < kWarButaiSlots; ++i) soldiers[i] = w.GetButai(i)->HasBushou() ? w.GetButai(i)->GetHeishi() : 0;
  }
};

void DayLine(std::ostringstream& o, CWarManager& w, int day, const Snapshot& before) {
  o << "day " << day << " stance " << w.GetAttackerStance() << "/" << w.GetDefenderStance() << " morale "
    << w.GetAttackerMorale() << "/" << w.GetDefenderMorale() << " weather " << w.GetWeather()->GetWeather() << " wind "
    << w.GetWeather()->GetWind() << "\n";
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = w.GetButai(i);
    // A unit without its officer by the day's end gets no line; its soldiers still show in the
    // losses that Fight totals.
    if (!u->HasBushou()) continue;
    const auto a = DayActions().find(i);
    const int lost = before.soldiers[i] - u->GetHeishi();
    // Leaves out units that did nothing, lost nothing and are not active, which keeps the trace
    // short.
    if (a == DayActions().end() && lost == 0 && !u->IsActive()) continue;
    o << "  u" << i << " " << (a == DayActions().end() ? "-" : a->second) << " at " << u->GetPos().x << ","
      << u->GetPos().y << " order " << u->GetYasenOrder() << " lost " << lost << " state " << u->GetState() << "\n";
  }
}

}  // namespace

BattleOutcome FieldBattleTest::Fight(int dayStepLimit) {
  BattleOutcome out;
  CWarManager& w = War();
  std::ostringstream o;
  o << DescribeSetup();
  // Army kinds 0 to 2 are the attacker's side and 3 to 5 the defender's, in the same order as
  // end[] below.
  std::int64_t start[2] = {w.SumArmyHeishi(0, false) + w.SumArmyHeishi(1, false) + w.SumArmyHeishi(2, false),
                           w.SumArmyHeishi(3, false) + w.SumArmyHeishi(4, false) + w.SumArmyHeishi(5, false)};
  DayActions().clear();
  fieldWatch_.action = &NoteAction;
  CFieldHost host(doc_.get());
  auto* battle = new CWarYasenProcess(&host);
  host.child = battle;
  Snapshot before;
  before.Take(w);
  int days = w.GetDaysLeft(), stepsToday = 0;
  while (!host.done) {
    host.Step();
    ++out.steps;
    // Checked before the day change, so with a limit of 5 the sixth step of a day trips it even if
    // that step ended the day.
    if (++stepsToday > dayStepLimit) {
      out.watchdog = true;
      o << "watchdog: day " << (31 - w.GetDaysLeft()) << " passed " << dayStepLimit << " steps\n";
      break;
    }
    // A battle can end without the days left changing, so host.done also closes a day; otherwise
    // its last day would be missing from the trace.
    if (w.GetDaysLeft() != days || host.done) {
      // Uses the remembered count, since the war may already be on the next day: 30 days left is
      // written as day 1. The line has to be written before the actions and the snapshot are
      // renewed.
      DayLine(o, w, 31 - days, before);
      DayActions().clear();
      before.Take(w);
      days = w.GetDaysLeft();
      stepsToday = 0;
    }
  }
  fieldWatch_.action = nullptr;
  std::int64_t end[2] = {0, 0};
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = w.GetButai(i);
    // Only units that still have an officer count, so the soldiers of all others go into the
    // losses.
    if (u->HasBushou()) end[u->IsAttacker() ? 0 : 1] += u->GetHeishi();
  }
  out.result = w.GetResult();
  out.days = kWarDays - w.GetDaysLeft();
  o << "result " << out.result << " days " << out.days << " losses " << (start[0] - end[0]) << "/"
    << (start[1] - end[1]) << "\n";
  out.trace = o.str();
  return out;
}

// Runs the unit queue and then the day end, each with its own step limit, and adds up their steps.
// NoteAction is not hooked in and no trace is built.
int FieldBattleTest::FightOneDay() {
  const int steps = RunToEnd(
      doc_.get(), [](CTask* parent, void*) -> CTask* { return new CWarYasenButaiTurnProcess(parent); }, nullptr,
      100000);
  const int end = RunToEnd(
      doc_.get(), [](CTask* parent, void*) -> CTask* { return new CWarYasenTurnProcess(parent, 1, 0); }, nullptr, 1000);
  return steps + end;
}

}  // namespace fieldturn
