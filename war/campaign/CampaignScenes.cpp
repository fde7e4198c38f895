/*
 * Holds the scripted scenes of battles 0 to 19 as one constant table, with the checks and
 * consequences that the short texts in a row leave to C++. A row ties trigger text to an optional
 * test, then to a dialogue sequence, effect text and an optional effect function; duel rows add a
 * second set for after the fight. The texts are only stored here, while the functions look up the
 * war, the field map and the game data afresh on each call. One result passes between scenes:
 * battle 11 remembers a unit in the war manager in one scene and tests it in the next.
 */
#include "war/campaign/CampaignScenes.h"

#include <cstdlib>
#include <iterator>

#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/campaign/SenjutsuEventProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

using P = CWarSenjutsuEventProcess;

// Goes from the officer to his force and on to its ruler, stopping with nullptr at the first
// invalid link. The ruler himself is not checked, so callers test the result with IsValidBushou
// before reading his id.
CBushou* SceneRulerOf(const CBushou* b) {
  CKunshu* k = IsValidBushou(b) ? b->GetKunshu() : nullptr;
  return IsValidKunshu(k) ? k->GetRuler() : nullptr;
}

// Counts steps along rows and columns, so 1 means one of the four side neighbours: (9, 10) and
// (10, 10) give 1, while the diagonal (10, 11) gives 2. Both units must exist.
int Distance(const CWarButai* a, const CWarButai* b) {
  return std::abs(a->GetPos().x - b->GetPos().x) + std::abs(a->GetPos().y - b->GetPos().y);
}

// The active units at distance 1 from u.
template <typename Fn>
void ForNeighbours(const CWarButai* u, Fn fn) {
  // Walks the unit slots instead of the map cells, so it works without a field map; with no war it
  // calls nothing. The active check matters because idle slots are walked too. The walk cannot be
  // stopped early, so callers gather their answer in captured variables.
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* o = war->GetButai(i);
    if (o != u && o->IsActive() && Distance(o, u) == 1) fn(o);
  }
}

// Units that are u's enemies on its four neighbour cells: their number and
// their soldiers.
void EnemiesAround(const CWarButai* u, int& count, long long& soldiers) {
  // Both outputs are cleared first, so the caller's old values never count and no neighbours means
  // 0 and 0. Three enemies with 4000, 3000 and 5000 soldiers give a count of 3 and a sum of 12000.
  count = 0;
  soldiers = 0;
  ForNeighbours(u, [&](CWarButai* o) {
    if (CWarManager::AreEnemies(o, u)) ++count, soldiers += o->GetHeishi();
  });
}

// Without a field map the answer is nullptr, which Scene22 and Scene44 take as a failed condition.
CWarObjective* ObjectiveOnCell(int x, int y) {
  CWarYasenMap* map = GetWarYasenMap();
  return map ? map->GetObjectiveAt(x, y) : nullptr;
}

// Without a map or such an objective the result is a default position, so code that compares
// coordinates asks IsValid first. The position is returned by value and does not follow later
// changes to the objective.
CWarMapPos ObjectivePos(int index) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarObjective* o = map ? map->GetObjective(index) : nullptr;
  return o ? o->GetPos() : CWarMapPos();
}

// Reads the structure, not the terrain derived from it. A unit off the map, or no map at all,
// gives kStructureNone (-1), which lies below all real kinds and so matches none of the range or
// equality checks made here.
int StructureUnder(const CWarButai* u) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(u->GetPos().x, u->GetPos().y) : nullptr;
  return c ? c->GetStructure() : kStructureNone;
}

// Takes a plain function pointer, so only functions or lambdas without captures fit; Confuse and
// Uncontrol are written to that shape.
void ForActiveAttackers(void (*fn)(CWarButai*)) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->IsActive() && u->IsAttacker()) fn(u);
}

// Hands over both marks in one call, so a unit set loose by a scene can be told from one that
// carries kMarkAtWill alone.
void Uncontrol(CWarButai* u) { u->SetMark(kMarkAtWill | kMarkAtWillScene); }
void Confuse(CWarButai* u) { u->SetMark(kMarkConfused); }

// ---- battle 1 ----

// The three serve one force, and the attacker's camp is free but for 211.
bool Scene2(const P& p) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  // All three officers must be valid before their forces are compared, since the comparison reads
  // each of them.
  CBushou* a = data->GetBushou(17);
  CBushou* b = data->GetBushou(118);
  CBushou* c = data->GetBushou(211);
  if (!IsValidBushou(a) || !IsValidBushou(b) || !IsValidBushou(c)) return false;
  // Checking the force of one officer is enough: the two equalities carry its validity to the
  // others. Without that check, three officers with no force at all would compare equal and pass.
  if (!IsValidKunshu(a->GetKunshu()) || a->GetKunshu() != b->GetKunshu() || b->GetKunshu() != c->GetKunshu())
    return false;
  const CWarMapPos camp = ObjectivePos(kCampObjective);
  CWarManager* war = GetWarManager();
  // A camp without a valid position is treated like an empty one, so it does not hold the scene
  // back.
  CWarButai* on = war && camp.IsValid() ? war->GetButaiAt(camp.x, camp.y) : nullptr;
  // An inactive unit on the camp does not block the scene, and neither does the unit of 211; any
  // other active unit does, whichever side it is on.
  return !on || !on->IsActive() || on == p.FindUnit(211);
}
// The battle is part of the name because flag 4 is used in both battle 1 and battle 2. The
// comparison is strict, so equal totals do not start the scene.
bool Scene4Battle1(const P&) {
  CWarManager* war = GetWarManager();
  return war && war->SumAttackerHeishi() < war->SumDefenderHeishi();
}
// Touches only army kind 2, one of the kinds 0 to 2 that the field map counts to the attacker.
// Units of kinds 0 and 1 stay under control, unlike in UncontrolAttackers.
void Scene4Battle1Effect(P&) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->IsActive() && u->GetArmyKind() == 2) Uncontrol(u);
}
// Empties the food store in one step whatever it held; without a war or a valid city nothing
// changes.
void Scene3Effect(P&) {
  CWarManager* war = GetWarManager();
  if (CToshi* city = war ? war->GetAttackCity() : nullptr; IsValidToshi(city)) city->SetFood(0);
}

// ---- battle 2 ----

void Scene9After(P&) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  CBushou* from = data->GetBushou(63);
  CBushou* to = data->GetBushou(311);
  CItem* treasure = data->GetItem(7);
  // Everything is validated before the first change, so the item cannot be taken from 63 and then
  // find no receiver.
  if (!IsValidBushou(from) || !IsValidBushou(to) || !IsValidItem(treasure)) return;
  // Dropping comes before receiving, so the item is not held by both officers at once.
  from->DropItem(treasure);
  to->ReceiveItem(treasure);
}

// ---- battle 4 ----

void Scene12After(P&) {
  CGameData* data = GetGameDataOfDoc();
  // Runs after the duel of 439 and 80, from the afterEffect slot of that row, and does nothing if
  // officer 80 is no longer valid.
  if (CBushou* b = data ? data->GetBushou(80) : nullptr; IsValidBushou(b)) b->WorsenHealth(1);
}

// ---- battle 5 ----

bool Scene11Battle5(const P& p) {
  CWarButai* u = p.FindUnit(305);
  // Only a fort will do; a castle or a pass under the unit fails. The null check has to stay first
  // because StructureUnder reads the unit's position.
  if (!u || !u->IsActive() || StructureUnder(u) != kStructureFort) return false;
  CBushou* ruler = SceneRulerOf(u->GetBushou());
  // The scene is pointless once 305 already serves under ruler 292. A missing or invalid ruler
  // does not prevent it.
  if (IsValidBushou(ruler) && ruler->GetId() == 292) return false;
  int count = 0;
  long long soldiers = 0;
  EnemiesAround(u, count, soldiers);
  // Exactly three enemies are needed, so a unit closed in on all four sides fails. The average is
  // rounded down: 10000 soldiers in three units give 3333, which is enough against 3333 defenders
  // but not against 3334.
  return count == 3 && soldiers / 3 >= u->GetHeishi();
}

// ---- battle 6 ----

bool Scene21(const P& p) {
  // Weather and wind count only while 233 is not active; with him on the field this whole check is
  // skipped. Otherwise rain of either kind blocks the scene, and the wind must be 1, 2 or 3, so 0
  // and 4 both fail.
  if (!p.IsUnitActive(233)) {
    CWarManager* war = GetWarManager();
    const int weather = war->GetWeather()->GetWeather();
    const int wind = war->GetWeather()->GetWind();
    if (weather == kWeatherRain || weather == kWeatherHeavyRain || wind < 1 || wind > 3) return false;
  }
  CWarButai* u = p.FindUnit(131);
  if (!u || !u->IsActive()) return false;
  bool enemy = false;
  // One adjacent enemy is enough. The old value comes first in the expression, so a later friendly
  // neighbour cannot turn a found enemy back to false.
  ForNeighbours(u, [&](CWarButai* o) { enemy = enemy || CWarManager::AreEnemies(o, u); });
  return enemy;
}
void Scene21Effect(P& p) {
  // The fire is aimed at the camp's cell, looked up when the effect runs. As in the other rows
  // whose effect calls StartFire, the row continues with kFireGatherUnits instead of 2.
  const CWarMapPos camp = ObjectivePos(kCampObjective);
  p.StartFire(p.FindUnit(131), 2, camp.x, camp.y);
}

// ---- battle 7 ----

bool Scene22(const P&) {
  const CWarObjective* a = ObjectiveOnCell(10, 10);
  const CWarObjective* b = ObjectiveOnCell(15, 12);
  // Neither objective may belong to side 0. Owner 2, the value a reset objective carries, passes
  // as well, so the places need not have been taken by the other side.
  return a && b && a->GetOwner() != 0 && b->GetOwner() != 0;
}
bool Scene23(const P& p) {
  for (int id : {271, 290}) {
    const int s = StructureUnder(p.FindUnit(id));
    // Kinds 3 to 8 run from the passes through castle, fort and island to the camp, so the range
    // depends on the order of WarStructure. Open ground (-1), bridges (0 and 1) and a hill (2) are
    // allowed. Either unit on a barred kind is enough to fail, and both must exist when this runs.
    if (s >= 3 && s <= 8) return false;
  }
  return true;
}
void ConfuseAttackers(P&) { ForActiveAttackers(&Confuse); }

// ---- battle 9 ----

bool Scene26(const P& p) {
  CWarManager* war = GetWarManager();
  // The scene answers to the latest fight, and 419 or 424 may have been on either end of it.
  // Without both a last attacker and a last attacked unit there is no fight to judge.
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  if (!a || !b) return false;
  for (int id : {419, 424}) {
    CWarButai* u = p.FindUnit(id);
    if (u && (u == a || u == b)) return true;
  }
  return false;
}
bool Scene27(const P&) {
  const int weather = GetWarManager()->GetWeather()->GetWeather();
  // Lists the weather that is allowed, so snow is ruled out along with rain. Scene21 instead lists
  // what is barred, and there snow passes.
  return weather == kWeatherFair || weather == kWeatherCloudy;
}
// Confusion strikes the active attackers over the whole map, not just those near the fire that 473
// starts.
void Scene27Effect(P& p) {
  ForActiveAttackers(&Confuse);
  p.StartFire(p.FindUnit(473), 1);
}

// ---- battle 10 ----

void UncontrolAttackers(P&) { ForActiveAttackers(&Uncontrol); }

// ---- battle 11 ----

// A defender-side unit of another officer than 233 on (9, 10).
bool IsBait(const CWarButai* u, const P& p) {
  // Accepts a null unit and answers false, which lets Scene31Effect pass on the last fighters
  // unchecked. The cell is fixed, so a defender who fought one step away from (9, 10) does not
  // count.
  return u && u->IsDefender() && u != p.FindUnit(233) && u->GetPos().x == 9 && u->GetPos().y == 10;
}
bool Scene31(const P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  return a && b && (IsBait(a, p) || IsBait(b, p));
}
void Scene31Effect(P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  // The test leaves no record of which fighter matched, so the same check is repeated here. The
  // attacked unit is tried first, then the attacker; if neither matches, nullptr is stored and
  // Scene32 cannot pass. This store must happen before Scene32 is tested, which is why that row
  // names flag 31 in its trigger.
  war->SetRememberedUnit(IsBait(b, p) ? b : (IsBait(a, p) ? a : nullptr));
}
bool Scene32(const P&) {
  CWarManager* war = GetWarManager();
  CWarButai* r = war->GetRememberedUnit();
  // The remembered unit must also be the last one to stand by, so another unit reaching the same
  // columns does not set the scene off.
  if (!r || !r->IsActive() || r != war->GetLastStandBy()) return false;
  const int weather = war->GetWeather()->GetWeather();
  if (weather == kWeatherRain || weather == kWeatherHeavyRain || weather == kWeatherSnow) return false;
  // Only the column counts, in any row. On a field of 20 by 20 cells with x counted from 0, 18 and
  // 19 are the last two columns.
  return r->GetPos().x == 18 || r->GetPos().x == 19;
}
// The target is -1, -1, which is no cell of the map, where Scene21Effect names the camp.
void Scene32Effect(P& p) { p.StartFire(p.FindUnit(233), 0, -1, -1, true); }

// ---- battle 13 ----

bool Scene42(const P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  if (!a || !b) return false;
  CWarButai* u = p.FindUnit(100);
  // Needs a fight that 100 took no part in, on either end. If 100 has no unit, the two fighters
  // differ from the null pointer and the test passes.
  return a != u && b != u;
}
bool Scene43(const P& p) {
  CWarButai* u = p.FindUnit(130);
  if (!u || !u->IsActive()) return false;
  CBushou* ruler = SceneRulerOf(u->GetBushou());
  if (IsValidBushou(ruler) && ruler->GetId() == 493) return false;
  int count = 0;
  long long soldiers = 0;
  EnemiesAround(u, count, soldiers);
  // Three or four enemies will do, but the bar stays at three times the unit's own strength: with
  // 2000 soldiers, a total of 6000 fails and 6001 passes, however many units share it. The factor
  // 3LL keeps the product in 64 bits, matching the sum.
  return count >= 3 && soldiers > 3LL * u->GetHeishi();
}

// ---- battle 14 ----

bool Scene44(const P&) {
  const CWarObjective* o = ObjectiveOnCell(10, 6);
  // Unlike Scene22, this wants the objective in the hands of side 0; no objective on (10, 6)
  // counts as not held.
  return o && o->GetOwner() == 0;
}
void Scene44Effect(P& p) {
  CWarButai* u = p.FindUnit(62);
  CWarButai* by = p.FindUnit(149);
  // Both units are needed, because every following setting either belongs to 62 or points at 149;
  // with one missing nothing is changed.
  if (!u || !by) return;
  // The provoked state is made of several parts that belong together: the mark, who provoked, the
  // order aimed at that unit, and the days it lasts. The order position is where 149 stands at
  // this moment and is not updated here if he moves.
  u->SetMark(kMarkProvoked);
  u->SetProvoker(by);
  u->SetOrderUnit(by);
  u->SetOrderPos(by->GetPos().x, by->GetPos().y);
  u->SetProvocationDays(3);
}
bool Scene45(const P& p) {
  CWarButai* weak = p.FindUnit(62);
  CWarButai* strong = p.FindUnit(149);
  // The limits are 999 at most for 62 and 5000 at least for 149, so 1000 against 5000 fails. Being
  // on a fort shields 62 from the scene, but other structures do not. The null checks come first
  // since all later parts read the units.
  return weak && strong && weak->GetHeishi() < 1000 && strong->GetHeishi() >= 5000 &&
         StructureUnder(weak) != kStructureFort;
}

// ---- battle 16 ----

bool Scene49(const P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  CWarButai* u = p.FindUnit(106);
  // Only an attack made by 106 counts; being attacked does not, in contrast to Scene26. The
  // attacked unit may be anyone but must exist.
  return a && b && u && a == u;
}

// ---- battle 17 ----

bool Scene51(const P& p) {
  CWarButai* u = p.FindUnit(271);
  const CWarMapPos o = ObjectivePos(5);
  // True on the objective itself and on its four side neighbours. With the objective at (8, 8), a
  // unit at (8, 9) is 1 away and passes, while (9, 9) is 2 away and fails. An invalid position
  // fails before any distance is taken.
  return u && o.IsValid() && std::abs(u->GetPos().x - o.x) + std::abs(u->GetPos().y - o.y) <= 1;
}
void Scene51Effect(P&) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data ? data->GetBushou(271) : nullptr;
  if (!IsValidBushou(b)) return;
  // Changes the officer's own record, whereas Scene53Effect changes units. Halving rounds down, so
  // 5001 becomes 2500, and the lower bound turns the 0 that 1 / 2 gives back into 1.
  b->SetSoldiers(std::max(1, b->GetSoldiers() / 2));
  b->SetHealth(7);
}

// ---- battle 19 ----

bool Scene53(const P& p) {
  CWarButai* u = p.FindUnit(515);
  // A unit that is confused, provoked or held cannot take part, even when it is surrounded as the
  // scene requires.
  if (!u || !u->IsActive() || u->IsConfused() || u->TestMark(kMarkProvoked) || u->TestMark(kMarkHeld)) return false;
  const CWarMapPos o = ObjectivePos(5);
  // Standing right on objective 5 rules the scene out. If that objective has no valid position,
  // this condition is skipped and does not fail the test.
  if (o.IsValid() && u->GetPos().x == o.x && u->GetPos().y == o.y) return false;
  int enemies = 0;
  bool own = false;
  ForNeighbours(u, [&](CWarButai* n) {
    if (CWarManager::AreEnemies(n, u))
      ++enemies;
    else
      own = true;
  });
  return enemies >= 2 && !own;
}
void Scene53Effect(P& p) {
  CWarButai* u = p.FindUnit(515);
  if (!u) return;
  // Neighbours are gathered again when the effect runs, and the enemy check is repeated so that
  // other units beside 515 are spared.
  ForNeighbours(u, [&](CWarButai* n) {
    if (!CWarManager::AreEnemies(n, u)) return;
    n->SetMark(kMarkConfused);
    // Rounds down but leaves at least one soldier: 3001 becomes 1500 and 1 stays 1, so no unit is
    // emptied by this effect.
    n->SetHeishi(std::max(1, n->GetHeishi() / 2));
  });
}

// Designated initializers must keep the order in which the row type declares its fields; fields
// left out take their defaults. Flags repeat between battles (4 in battles 1 and 2, 11 in 3 and
// 5), so a row is identified by battle and flag together. A row has a test exactly when its
// trigger holds X, and continues with kScriptedDuel exactly when its effects hold a duel. Rows
// without sequence or effects, such as flag 35, matter only through their flag, which another
// row's trigger names.
constexpr CampaignSceneRow kRows[] = {
    // Battle 0.
    {.battle = 0,
     .flag = 0,
     .trigger = "D:80,98",
     .test = nullptr,
     .sequence = "80/2:41251; 98/1:41252; 80/2:41253",
     .sound = true,
     .effects = "duel:80,98,0",
     .effect = nullptr,
     .after = "",
     .afterEffects = "beat:80,98",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    {.battle = 0,
     .flag = 1,
     .trigger = "D:80,430",
     .test = nullptr,
     .sequence = "80/2:41254; 430/1:41255",
     .sound = true,
     .effects = "duel:80,430,0",
     .effect = nullptr,
     .after = "",
     .afterEffects = "beat:80,430",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    // Battle 1.
    {.battle = 1,
     .flag = 2,
     .trigger = "m0; A:118,211; X",
     .test = &Scene2,
     .sequence = "s4248/2:41261; 271/1:41262; e4249/2:41263; 271/1:41264; e4249/2:41265; 271/1:41266; N:41267",
     .sound = true,
     .effects = "sw:118; cf:211",
     .effect = nullptr,
     .next = 2},
    {.battle = 1,
     .flag = 4,
     .trigger = "m0; T=10; A:493; X",
     .test = &Scene4Battle1,
     .sequence = "493/1:41268; s4248/2:41269; 493/1:41270; N:41271",
     .sound = true,
     .effects = "",
     .effect = &Scene4Battle1Effect,
     .next = 2},
    {.battle = 1,
     .flag = 3,
     .trigger = "m0; d:2; G:211; A:271",
     .test = nullptr,
     .sequence = "271/1:41272; N:41273",
     .sound = true,
     .effects = "",
     .effect = &Scene3Effect,
     .next = 2},
    // Battle 2.
    {.battle = 2,
     .flag = 4,
     .trigger = "D:325,311",
     .test = nullptr,
     .sequence = "325/2:41279; 311/1:41280; 325/2:41281; N:41282; 325/2:41283; N:41284",
     .sound = true,
     .effects = "att-10; def+10",
     .effect = nullptr,
     .next = 2},
    {.battle = 2,
     .flag = 6,
     .trigger = "m0; d:7; T=20; A:271,311; V:311,271",
     .test = nullptr,
     .sequence = "271/1:41285; w4251/2:41286; 271/1:41287; w4251/2:41288; N:41289",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 2,
     .flag = 7,
     .trigger = "m0; L:311",
     .test = nullptr,
     .sequence = "",
     .sound = false,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 2,
     .flag = 8,
     .trigger = "m0; T=15; A:339,311",
     .test = nullptr,
     .sequence = "339/1:41290; 311/2:41291; 339/1:41292",
     .sound = true,
     .effects = "att-20; def+20",
     .effect = nullptr,
     .next = 2},
    {.battle = 2,
     .flag = 9,
     .trigger = "D:63,311",
     .test = nullptr,
     .sequence = "63/2:41293; 311/1:41294",
     .sound = true,
     .effects = "duel:63,311,1",
     .effect = nullptr,
     .after = "",
     .afterEffects = "beat:311,63",
     .afterEffect = &Scene9After,
     .next = P::kScriptedDuel},
    // Battle 3.
    {.battle = 3,
     .flag = 10,
     .trigger = "m0; A:439,325,62,234,117,48,458",
     .test = nullptr,
     .sequence = "439/1:41310; N:41311; N:41312; 271/1:41313; 48/2:41314; 271/1:41315",
     .sound = true,
     .effects = "att-10",
     .effect = nullptr,
     .next = 2},
    {.battle = 3,
     .flag = 11,
     .trigger = "m0; J:48,458; A:439,346",
     .test = nullptr,
     .sequence = "N:41316; s4247/2:41317; 458/1:41318; s4247/2:41319; 458/1:41320; N:41321; 458/1:41322; N:41323; "
                 "346/1:41324; N:41325; 439/2:41326; N:41327; N:41328",
     .sound = true,
     .effects = "sw:439; def-10",
     .effect = nullptr,
     .next = 2},
    // Battle 4.
    {.battle = 4,
     .flag = 12,
     .trigger = "A:7; D:439,80",
     .test = nullptr,
     .sequence = "439/2:41334; 80/1:41335; 439/2:41336",
     .sound = true,
     .effects = "duel:439,80,2",
     .effect = nullptr,
     .after = "80/1:41337; N:41338; 439/2:41339; 80/1:41340; N:41341; 439/2:41342; N:41343",
     .afterEffects = "att-5",
     .afterEffect = &Scene12After,
     .next = P::kScriptedDuel},
    {.battle = 4,
     .flag = 13,
     .trigger = "m0; T=23; A:80",
     .test = nullptr,
     .sequence = "w4251/2:41344; P11; 80/1:41345; N:41346",
     .sound = true,
     .effects = "att-10",
     .effect = nullptr,
     .next = 2},
    // Battle 5.
    {.battle = 5,
     .flag = 14,
     .trigger = "D:292,305",
     .test = nullptr,
     .sequence = "305/2:45003; 292/1:45004",
     .sound = true,
     .effects = "duel:292,305,2",
     .effect = nullptr,
     .after = "N:45005; N:45006; 292/1:45007; 305/2:45008; N:45009",
     .afterEffects = "att+10; def+10",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    {.battle = 5,
     .flag = 16,
     .trigger = "m0; J:359,201; MDA",
     .test = nullptr,
     .sequence = "201/1:45013; 359/2:45014; N:45015",
     .sound = true,
     .effects = "sw:359; att+5",
     .effect = nullptr,
     .next = 2},
    {.battle = 5,
     .flag = 11,
     .trigger = "m0; d:14; J:305,292; A:201; X",
     .test = &Scene11Battle5,
     .sequence = "N:45016; N:45017; 201/2:45018; 292/1:45019; N:45020; N:45021; 292/1:45022; 305/2:45023; 292/1:45024; "
                 "305/2:45025; N:45026",
     .sound = true,
     .effects = "sw:305; att+10",
     .effect = nullptr,
     .next = 2},
    {.battle = 5,
     .flag = 18,
     .trigger = "!d:14; P:292; J:305,292; A:201",
     .test = nullptr,
     .sequence = "292/1:45027; 201/2:45028; 292/1:45029",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    // Battle 6.
    {.battle = 6,
     .flag = 19,
     .trigger = "m0; A:271; T=25",
     .test = nullptr,
     .sequence = "N:45035; 271/1:45036",
     .sound = true,
     .effects = "att-10",
     .effect = nullptr,
     .next = 2},
    {.battle = 6,
     .flag = 20,
     .trigger = "m0; A:131,271,201; W:131; I:131",
     .test = nullptr,
     .sequence =
         "N:45037; N:45038; 131/1:45039; 90/2:45040; 131/1:45041; N:45042; 271/1:45043; 90/2:45044; 271/1:45045; "
         "90/2:45046; 271/1:45047; 90/2:45048; 271/1:45049; N:45050; N:45051; 271/1:45052; N:45053; 90/2:45054; "
         "131/1:45055",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 6,
     .flag = 21,
     .trigger = "m0; d:20; A:131,201; X",
     .test = &Scene21,
     .sequence = "N:45056; N:45057; N:45058; N:45059",
     .sound = true,
     .effects = "att-30",
     .effect = &Scene21Effect,
     .next = P::kFireGatherUnits},
    // Battle 7.
    {.battle = 7,
     .flag = 22,
     .trigger = "m0; T=20; A:271; X",
     .test = &Scene22,
     .sequence = "N:45065; 271/1:45066; N:45067",
     .sound = true,
     .effects = "att-10",
     .effect = nullptr,
     .next = 2},
    {.battle = 7,
     .flag = 23,
     .trigger = "m0; J:271,290; X",
     .test = &Scene23,
     .sequence =
         "N:45068; 271/1:45069; N:45070; N:45071; 271/1:45072; 290/2:45073; 271/1:45074; 290/2:45075; 271/1:45076; "
         "N:45077",
     .sound = true,
     .effects = "att-10",
     .effect = &ConfuseAttackers,
     .next = 2},
    // Battle 8.
    {.battle = 8,
     .flag = 24,
     .trigger = "m0; J:424,122; A:80; R:424,493; MDA",
     .test = nullptr,
     .sequence =
         "N:45081; N:45082; 122/2:45083; Q7701; 424/1:45084; 122/2:45085; 424/1:45086; 122/2:45087; 424/1:45088; "
         "N:45089",
     .sound = true,
     .effects = "sw:424; def-10",
     .effect = nullptr,
     .next = 2},
    {.battle = 8,
     .flag = 25,
     .trigger = "m0; J:419,122; A:80; R:419,493; A:424; R:424,290; MDA",
     .test = nullptr,
     .sequence =
         "N:45090; 122/1:45091; 424/2:45092; 122/1:45093; 424/2:45094; N:45095; Q7701; 424/2:45096; 419/1:45097; "
         "424/2:45098; N:45099; e4249/2:45100; N:45101; N:45102; 419/1:45103; 424/2:45104; 419/1:45105; N:45106",
     .sound = true,
     .effects = "sw:419; def-10",
     .effect = nullptr,
     .next = 2},
    // Battle 9.
    {.battle = 9,
     .flag = 26,
     .trigger = "m0; A:424,419,402; R:419,290; R:424,290; R:402,290; MDA; X",
     .test = &Scene26,
     .sequence = "a4247/2:45112; b4248/1:45113; a4247/2:45114; N:45115; 424/2:45116; 419/1:45117; 424/2:45118; Q7699; "
                 "N:45119",
     .sound = true,
     .effects = "sw:419; sw:424; dc:402",
     .effect = nullptr,
     .next = 2},
    {.battle = 9,
     .flag = 27,
     .trigger = "m0; A:473; T<21; X",
     .test = &Scene27,
     .sequence = "473/1:45120; N:45121",
     .sound = true,
     .effects = "att-30; def+20",
     .effect = &Scene27Effect,
     .next = P::kFireGatherUnits},
    {.battle = 9,
     .flag = 28,
     .trigger = "m0; J:85,412; !W:85; !W:412",
     .test = nullptr,
     .sequence = "N:45122; 85/2:45123; o4244/1:45124; 85/2:45125; o4244/1:45126; N:45127; 85/2:45128; o4244/1:45129; "
                 "85/2:45130; N:45131; 412/1:45132; 85/2:45133",
     .sound = true,
     .effects = "duel:85,412,0",
     .effect = nullptr,
     .after = "N:45134; 85/2:45135; N:45136",
     .afterEffects = "dc:412",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    {.battle = 9,
     .flag = 29,
     .trigger = "!d:28; D:198,193",
     .test = nullptr,
     .sequence = "198/2:45137; 193/1:45138; N:45139",
     .sound = true,
     .effects = "duel:198,193,0",
     .effect = nullptr,
     .after = "",
     .afterEffects = "wd:193",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel,
     // The challenge comes whenever the two meet, until the old man's scene.
     .ownFlagIgnored = true},
    // Battle 10.
    {.battle = 10,
     .flag = 30,
     .trigger = "m0; A:271; T=5",
     .test = nullptr,
     .sequence = "P11; w4251/2:44129; 271/1:44130; N:44131",
     .sound = true,
     .effects = "",
     .effect = &UncontrolAttackers,
     .next = 2},
    // Battle 11.
    {.battle = 11,
     .flag = 31,
     .trigger = "m0; A:233; X",
     .test = &Scene31,
     .sequence = "233/1:44143",
     .sound = true,
     .effects = "",
     .effect = &Scene31Effect,
     .next = 2},
    {.battle = 11,
     .flag = 32,
     .trigger = "m0; d:31; A:233; X",
     .test = &Scene32,
     .sequence = "233/1:44144; N:44145; N:44146",
     .sound = true,
     .effects = "att-20",
     .effect = &Scene32Effect,
     .next = P::kFireGatherUnits},
    // Battle 12.
    {.battle = 12,
     .flag = 33,
     .trigger = "m0; A:109; G:121",
     .test = nullptr,
     .sequence = "109/1:44149; N:44150",
     .sound = true,
     .effects = "sw:109",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 34,
     .trigger = "D:80,149",
     .test = nullptr,
     .sequence = "149/2:44151; 80/1:44152; N:44153",
     .sound = true,
     .effects = "duel:80,149,2",
     .effect = nullptr,
     .after = "149/2:44154; 80/1:44155; N:44156; 149/2:44157; N:44158",
     .afterEffects = "",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    {.battle = 12,
     .flag = 35,
     .trigger = "m2; d:34",
     .test = nullptr,
     .sequence = "",
     .sound = false,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 36,
     .trigger = "d:34; d:35; D:80,149",
     .test = nullptr,
     .sequence = "149/2:44159; 80/1:44160; N:44161; N:44162; 149/2:44163; 80/1:44164; N:44165",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 37,
     .trigger = "m2; d:36",
     .test = nullptr,
     .sequence = "",
     .sound = false,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 38,
     .trigger = "d:36; d:37; D:80,149",
     .test = nullptr,
     .sequence = "80/1:44166; 149/2:44167; N:44168; N:44169; 80/1:44170; N:44171; 149/2:44172",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 39,
     .trigger = "m2; d:38",
     .test = nullptr,
     .sequence = "",
     .sound = false,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 12,
     .flag = 40,
     .trigger = "m0; d:38; d:39; A:100,83,149,80; !J:149,80",
     .test = nullptr,
     .sequence = "N:44173; 83/1:44174; N:44175; N:44176; Q3322; 100/2:44177; N:44178",
     .sound = true,
     .effects = "sw:100; def-10",
     .effect = nullptr,
     .next = 2},
    // Battle 13.
    {.battle = 13,
     .flag = 42,
     .trigger = "m0; !d:41; A:100; X",
     .test = &Scene42,
     .sequence = "100/2:44181; 100/1:44182; N:44183; N:44184",
     .sound = true,
     .effects = "cf:100",
     .effect = nullptr,
     .next = 2},
    {.battle = 13,
     .flag = 41,
     .trigger = "m0; A:100; L:100",
     .test = nullptr,
     .sequence = "",
     .sound = false,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 13,
     .flag = 43,
     .trigger = "m0; A:130; MDA; X",
     .test = &Scene43,
     .sequence = "130/1:44185; s4248/2:44186; 130/1:44187; e4249/2:44188; N:44189; 130/1:44191; N:44192",
     .sound = false,
     .effects = "sw:130",
     .effect = nullptr,
     .next = 2},
    // Battle 14.
    {.battle = 14,
     .flag = 44,
     .trigger = "m0; A:437,62,149; X",
     .test = &Scene44,
     .sequence = "62/2:44196; 149/1:44197; N:44198; N:44199",
     .sound = true,
     .effects = "def-10",
     .effect = &Scene44Effect,
     .next = 2},
    {.battle = 14,
     .flag = 45,
     .trigger = "A:149,62; X; D:149,62",
     .test = &Scene45,
     .sequence = "149/1:44201; 62/2:44202",
     .sound = true,
     .effects = "duel:149,62,0",
     .effect = nullptr,
     .after = "149/1:44203",
     .afterEffects = "wd:62",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    // Battle 15.
    {.battle = 15,
     .flag = 46,
     .trigger = "A:515,80,339; !W:515; !W:80; !W:339; D:515,339",
     .test = nullptr,
     .sequence =
         "339/2:45143; 515/1:45144; 339/2:45145; N:45146; 515/1:45147; 80/2:45148; N:45149; 515/1:45150; N:45151",
     .sound = true,
     .effects = "def-5",
     .effect = nullptr,
     .next = 2},
    {.battle = 15,
     .flag = 47,
     .trigger = "D:515,420",
     .test = nullptr,
     .sequence = "420/2:45152; 515/1:45153",
     .sound = true,
     .effects = "duel:515,420,0",
     .effect = nullptr,
     .after = "N:45154; 420/2:45155; N:45156",
     .afterEffects = "wd:420; att-10",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    {.battle = 15,
     .flag = 48,
     .trigger = "E:515,441",
     .test = nullptr,
     .sequence = "441/2:45157; 515/1:45158",
     .sound = true,
     .effects = "duel:515,441,0",
     .effect = nullptr,
     .after = "N:45159; 515/1:45160",
     .afterEffects = "wd:441; att-10",
     .afterEffect = nullptr,
     .next = P::kScriptedDuel},
    // Battle 16.
    {.battle = 16,
     .flag = 49,
     .trigger = "m0; T<=25; MAD; R:106,469; X",
     .test = &Scene49,
     .sequence = "106/1:45165; N:45166",
     .sound = true,
     .effects = "sw:106; att-10",
     .effect = nullptr,
     .next = 2},
    // Battle 17.
    {.battle = 17,
     .flag = 50,
     .trigger = "m0; T<26; MAD; A:348,271",
     .test = nullptr,
     .sequence = "N:45172; Q7701; 271/1:45173",
     .sound = true,
     .effects = "",
     .effect = nullptr,
     .next = 2},
    {.battle = 17,
     .flag = 51,
     .trigger = "m0; d:50; A:348,271; X",
     .test = &Scene51,
     .sequence = "N:45174; 271/1:45175; N:45176; 271/1:45177; N:45178; 271/1:45179; N:45180",
     .sound = true,
     .effects = "att-20",
     .effect = &Scene51Effect,
     .next = 2},
    // Battle 18.
    {.battle = 18,
     .flag = 52,
     .trigger = "T=20; A:62,271",
     .test = nullptr,
     .sequence = "N:45186; P11; s4248/2:45187; 271/1:45188; s4248/2:45189; 271/1:45190; 62/2:45191; 271/1:45192; "
                 "62/2:45193; N:45194",
     .sound = false,
     .effects = "unc:62",
     .effect = nullptr,
     .next = 2},
    // Battle 19.
    {.battle = 19,
     .flag = 53,
     .trigger = "m0; A:515,348; X",
     .test = &Scene53,
     .sequence = "348/2:45202; 515/1:45203; N:45204",
     .sound = true,
     .effects = "att-20",
     .effect = &Scene53Effect,
     .next = 2},
};

}  // namespace

// A view of the constant table, not a copy, so it stays valid for the whole run. Its length comes
// from the array, and a new row needs no count to be changed.
std::span<const CampaignSceneRow> CampaignSceneRows() { return kRows; }

// The letters are those that stand before a number in the sequences: the e of "e4249/2:41263"
// gives 使者. Steps that begin with a plain number, or with N, P or Q, have no label, and any such
// letter yields the empty string, never nullptr. A new prefix letter in the table needs a case
// here.
const char* CampaignSceneLabel(char letter) {
  switch (letter) {
    case 's':
      return "士兵";
    case 'a':
      return "士兵１";
    case 'b':
      return "士兵２";
    case 'e':
      return "使者";
    case 'w':
      return "武將";
    case 'o':
      return "老人";
    default:
      return "";
  }
}
