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

CBushou* SceneRulerOf(const CBushou* b) {
  CKunshu* k = IsValidBushou(b) ? b->GetKunshu() : nullptr;
  return IsValidKunshu(k) ? k->GetRuler() : nullptr;
}

int Distance(const CWarButai* a, const CWarButai* b) {
  return std::abs(a->GetPos().x - b->GetPos().x) + std::abs(a->GetPos().y - b->GetPos().y);
}

// The active units at distance 1 from u.
template <typename Fn>
void ForNeighbours(const CWarButai* u, Fn fn) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* o = war->GetButai(i);
    if (o != u && o->IsActive() && Distance(o, u) == 1) fn(o);
  }
}

// Units that are u's enemies on its four neighbour cells: their number and
// their soldiers.
void EnemiesAround(const CWarButai* u, int& count, long long& soldiers) {
  count = 0;
  soldiers = 0;
  ForNeighbours(u, [&](CWarButai* o) {
    if (CWarManager::AreEnemies(o, u)) ++count, soldiers += o->GetHeishi();
  });
}

CWarObjective* ObjectiveOnCell(int x, int y) {
  CWarYasenMap* map = GetWarYasenMap();
  return map ? map->GetObjectiveAt(x, y) : nullptr;
}

CWarMapPos ObjectivePos(int index) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarObjective* o = map ? map->GetObjective(index) : nullptr;
  return o ? o->GetPos() : CWarMapPos();
}

int StructureUnder(const CWarButai* u) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(u->GetPos().x, u->GetPos().y) : nullptr;
  return c ? c->GetStructure() : kStructureNone;
}

void ForActiveAttackers(void (*fn)(CWarButai*)) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->IsActive() && u->IsAttacker()) fn(u);
}

void Uncontrol(CWarButai* u) { u->SetMark(kMarkAtWill | kMarkAtWillScene); }
void Confuse(CWarButai* u) { u->SetMark(kMarkConfused); }

// ---- battle 1 ----

// The three serve one force, and the attacker's camp is free but for 211.
bool Scene2(const P& p) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  CBushou* a = data->GetBushou(17);
  CBushou* b = data->GetBushou(118);
  CBushou* c = data->GetBushou(211);
  if (!IsValidBushou(a) || !IsValidBushou(b) || !IsValidBushou(c)) return false;
  if (!IsValidKunshu(a->GetKunshu()) || a->GetKunshu() != b->GetKunshu() || b->GetKunshu() != c->GetKunshu())
    return false;
  const CWarMapPos camp = ObjectivePos(kCampObjective);
  CWarManager* war = GetWarManager();
  CWarButai* on = war && camp.IsValid() ? war->GetButaiAt(camp.x, camp.y) : nullptr;
  return !on || !on->IsActive() || on == p.FindUnit(211);
}
bool Scene4Battle1(const P&) {
  CWarManager* war = GetWarManager();
  return war && war->SumAttackerHeishi() < war->SumDefenderHeishi();
}
void Scene4Battle1Effect(P&) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->IsActive() && u->GetArmyKind() == 2) Uncontrol(u);
}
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
  if (!IsValidBushou(from) || !IsValidBushou(to) || !IsValidItem(treasure)) return;
  from->DropItem(treasure);
  to->ReceiveItem(treasure);
}

// ---- battle 4 ----

void Scene12After(P&) {
  CGameData* data = GetGameDataOfDoc();
  if (CBushou* b = data ? data->GetBushou(80) : nullptr; IsValidBushou(b)) b->WorsenHealth(1);
}

// ---- battle 5 ----

bool Scene11Battle5(const P& p) {
  CWarButai* u = p.FindUnit(305);
  if (!u || !u->IsActive() || StructureUnder(u) != kStructureFort) return false;
  CBushou* ruler = SceneRulerOf(u->GetBushou());
  if (IsValidBushou(ruler) && ruler->GetId() == 292) return false;
  int count = 0;
  long long soldiers = 0;
  EnemiesAround(u, count, soldiers);
  return count == 3 && soldiers / 3 >= u->GetHeishi();
}

// ---- battle 6 ----

bool Scene21(const P& p) {
  if (!p.IsUnitActive(233)) {
    CWarManager* war = GetWarManager();
    const int weather = war->GetWeather()->GetWeather();
    const int wind = war->GetWeather()->GetWind();
    if (weather == kWeatherRain || weather == kWeatherHeavyRain || wind < 1 || wind > 3) return false;
  }
  CWarButai* u = p.FindUnit(131);
  if (!u || !u->IsActive()) return false;
  bool enemy = false;
  ForNeighbours(u, [&](CWarButai* o) { enemy = enemy || CWarManager::AreEnemies(o, u); });
  return enemy;
}
void Scene21Effect(P& p) {
  const CWarMapPos camp = ObjectivePos(kCampObjective);
  p.StartFire(p.FindUnit(131), 2, camp.x, camp.y);
}

// ---- battle 7 ----

bool Scene22(const P&) {
  const CWarObjective* a = ObjectiveOnCell(10, 10);
  const CWarObjective* b = ObjectiveOnCell(15, 12);
  return a && b && a->GetOwner() != 0 && b->GetOwner() != 0;
}
bool Scene23(const P& p) {
  for (int id : {271, 290}) {
    const int s = StructureUnder(p.FindUnit(id));
    if (s >= 3 && s <= 8) return false;
  }
  return true;
}
void ConfuseAttackers(P&) { ForActiveAttackers(&Confuse); }

// ---- battle 9 ----

bool Scene26(const P& p) {
  CWarManager* war = GetWarManager();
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
  return weather == kWeatherFair || weather == kWeatherCloudy;
}
void Scene27Effect(P& p) {
  ForActiveAttackers(&Confuse);
  p.StartFire(p.FindUnit(473), 1);
}

// ---- battle 10 ----

void UncontrolAttackers(P&) { ForActiveAttackers(&Uncontrol); }

// ---- battle 11 ----

// A defender-side unit of another officer than 233 on (9, 10).
bool IsBait(const CWarButai* u, const P& p) {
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
  war->SetRememberedUnit(IsBait(b, p) ? b : (IsBait(a, p) ? a : nullptr));
}
bool Scene32(const P&) {
  CWarManager* war = GetWarManager();
  CWarButai* r = war->GetRememberedUnit();
  if (!r || !r->IsActive() || r != war->GetLastStandBy()) return false;
  const int weather = war->GetWeather()->GetWeather();
  if (weather == kWeatherRain || weather == kWeatherHeavyRain || weather == kWeatherSnow) return false;
  return r->GetPos().x == 18 || r->GetPos().x == 19;
}
void Scene32Effect(P& p) { p.StartFire(p.FindUnit(233), 0, -1, -1, true); }

// ---- battle 13 ----

bool Scene42(const P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  if (!a || !b) return false;
  CWarButai* u = p.FindUnit(100);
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
  return count >= 3 && soldiers > 3LL * u->GetHeishi();
}

// ---- battle 14 ----

bool Scene44(const P&) {
  const CWarObjective* o = ObjectiveOnCell(10, 6);
  return o && o->GetOwner() == 0;
}
void Scene44Effect(P& p) {
  CWarButai* u = p.FindUnit(62);
  CWarButai* by = p.FindUnit(149);
  if (!u || !by) return;
  u->SetMark(kMarkProvoked);
  u->SetProvoker(by);
  u->SetOrderUnit(by);
  u->SetOrderPos(by->GetPos().x, by->GetPos().y);
  u->SetProvocationDays(3);
}
bool Scene45(const P& p) {
  CWarButai* weak = p.FindUnit(62);
  CWarButai* strong = p.FindUnit(149);
  return weak && strong && weak->GetHeishi() < 1000 && strong->GetHeishi() >= 5000 &&
         StructureUnder(weak) != kStructureFort;
}

// ---- battle 16 ----

bool Scene49(const P& p) {
  CWarManager* war = GetWarManager();
  CWarButai* a = war->GetLastAttacker();
  CWarButai* b = war->GetLastAttacked();
  CWarButai* u = p.FindUnit(106);
  return a && b && u && a == u;
}

// ---- battle 17 ----

bool Scene51(const P& p) {
  CWarButai* u = p.FindUnit(271);
  const CWarMapPos o = ObjectivePos(5);
  return u && o.IsValid() && std::abs(u->GetPos().x - o.x) + std::abs(u->GetPos().y - o.y) <= 1;
}
void Scene51Effect(P&) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data ? data->GetBushou(271) : nullptr;
  if (!IsValidBushou(b)) return;
  b->SetSoldiers(std::max(1, b->GetSoldiers() / 2));
  b->SetHealth(7);
}

// ---- battle 19 ----

bool Scene53(const P& p) {
  CWarButai* u = p.FindUnit(515);
  if (!u || !u->IsActive() || u->IsConfused() || u->TestMark(kMarkProvoked) || u->TestMark(kMarkHeld)) return false;
  const CWarMapPos o = ObjectivePos(5);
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
  ForNeighbours(u, [&](CWarButai* n) {
    if (!CWarManager::AreEnemies(n, u)) return;
    n->SetMark(kMarkConfused);
    n->SetHeishi(std::max(1, n->GetHeishi() / 2));
  });
}

// A row without an after part or own test or effect.
#define ROW(b, f, trig, test, seq, snd, eff, fn, next) {b, f, trig, test, seq, snd, eff, fn, nullptr, nullptr, nullptr, next}

constexpr CampaignSceneRow kRows[] = {
    // Battle 0.
    {0, 0, "D:80,98", nullptr, "80/2:41251; 98/1:41252; 80/2:41253", true, "duel:80,98,0", nullptr, "", "beat:80,98",
     nullptr, 1021},
    {0, 1, "D:80,430", nullptr, "80/2:41254; 430/1:41255", true, "duel:80,430,0", nullptr, "", "beat:80,430", nullptr,
     1021},
    // Battle 1.
    ROW(1, 2, "m0; A:118,211; X", &Scene2,
        "s4248/2:41261; 271/1:41262; e4249/2:41263; 271/1:41264; e4249/2:41265; 271/1:41266; N:41267", true,
        "sw:118; cf:211", nullptr, 2),
    ROW(1, 4, "m0; T=10; A:493; X", &Scene4Battle1, "493/1:41268; s4248/2:41269; 493/1:41270; N:41271", true, "",
        &Scene4Battle1Effect, 2),
    ROW(1, 3, "m0; d:2; G:211; A:271", nullptr, "271/1:41272; N:41273", true, "", &Scene3Effect, 2),
    // Battle 2.
    ROW(2, 4, "D:325,311", nullptr, "325/2:41279; 311/1:41280; 325/2:41281; N:41282; 325/2:41283; N:41284", true,
        "att-10; def+10", nullptr, 2),
    ROW(2, 6, "m0; d:7; T=20; A:271,311; V:311,271", nullptr,
        "271/1:41285; w4251/2:41286; 271/1:41287; w4251/2:41288; N:41289", true, "", nullptr, 2),
    ROW(2, 7, "m0; L:311", nullptr, "", false, "", nullptr, 2),
    ROW(2, 8, "m0; T=15; A:339,311", nullptr, "339/1:41290; 311/2:41291; 339/1:41292", true, "att-20; def+20", nullptr,
        2),
    {2, 9, "D:63,311", nullptr, "63/2:41293; 311/1:41294", true, "duel:63,311,1", nullptr, "", "beat:311,63",
     &Scene9After, 1021},
    // Battle 3.
    ROW(3, 10, "m0; A:439,325,62,234,117,48,458", nullptr,
        "439/1:41310; N:41311; N:41312; 271/1:41313; 48/2:41314; 271/1:41315", true, "att-10", nullptr, 2),
    ROW(3, 11, "m0; J:48,458; A:439,346", nullptr,
        "N:41316; s4247/2:41317; 458/1:41318; s4247/2:41319; 458/1:41320; N:41321; 458/1:41322; N:41323; "
        "346/1:41324; N:41325; 439/2:41326; N:41327; N:41328",
        true, "sw:439; def-10", nullptr, 2),
    // Battle 4.
    {4, 12, "A:7; D:439,80", nullptr, "439/2:41334; 80/1:41335; 439/2:41336", true, "duel:439,80,2", nullptr,
     "80/1:41337; N:41338; 439/2:41339; 80/1:41340; N:41341; 439/2:41342; N:41343", "att-5", &Scene12After, 1021},
    ROW(4, 13, "m0; T=23; A:80", nullptr, "w4251/2:41344; P11; 80/1:41345; N:41346", true, "att-10", nullptr, 2),
    // Battle 5.
    {5, 14, "D:292,305", nullptr, "305/2:45003; 292/1:45004", true, "duel:292,305,2", nullptr,
     "N:45005; N:45006; 292/1:45007; 305/2:45008; N:45009", "att+10; def+10", nullptr, 1021},
    ROW(5, 16, "m0; J:359,201; MDA", nullptr, "201/1:45013; 359/2:45014; N:45015", true, "sw:359; att+5", nullptr, 2),
    ROW(5, 11, "m0; d:14; J:305,292; A:201; X", &Scene11Battle5,
        "N:45016; N:45017; 201/2:45018; 292/1:45019; N:45020; N:45021; 292/1:45022; 305/2:45023; 292/1:45024; "
        "305/2:45025; N:45026",
        true, "sw:305; att+10", nullptr, 2),
    ROW(5, 18, "!d:14; P:292; J:305,292; A:201", nullptr, "292/1:45027; 201/2:45028; 292/1:45029", true, "", nullptr,
        2),
    // Battle 6.
    ROW(6, 19, "m0; A:271; T=25", nullptr, "N:45035; 271/1:45036", true, "att-10", nullptr, 2),
    ROW(6, 20, "m0; A:131,271,201; W:131; I:131", nullptr,
        "N:45037; N:45038; 131/1:45039; 90/2:45040; 131/1:45041; N:45042; 271/1:45043; 90/2:45044; 271/1:45045; "
        "90/2:45046; 271/1:45047; 90/2:45048; 271/1:45049; N:45050; N:45051; 271/1:45052; N:45053; 90/2:45054; "
        "131/1:45055",
        true, "", nullptr, 2),
    ROW(6, 21, "m0; d:20; A:131,201; X", &Scene21, "N:45056; N:45057; N:45058; N:45059", true, "att-30",
        &Scene21Effect, 1023),
    // Battle 7.
    ROW(7, 22, "m0; T=20; A:271; X", &Scene22, "N:45065; 271/1:45066; N:45067", true, "att-10", nullptr, 2),
    ROW(7, 23, "m0; J:271,290; X", &Scene23,
        "N:45068; 271/1:45069; N:45070; N:45071; 271/1:45072; 290/2:45073; 271/1:45074; 290/2:45075; 271/1:45076; "
        "N:45077",
        true, "att-10", &ConfuseAttackers, 2),
    // Battle 8.
    ROW(8, 24, "m0; J:424,122; A:80; R:424,493; MDA", nullptr,
        "N:45081; N:45082; 122/2:45083; Q7701; 424/1:45084; 122/2:45085; 424/1:45086; 122/2:45087; 424/1:45088; "
        "N:45089",
        true, "sw:424; def-10", nullptr, 2),
    ROW(8, 25, "m0; J:419,122; A:80; R:419,493; A:424; R:424,290; MDA", nullptr,
        "N:45090; 122/1:45091; 424/2:45092; 122/1:45093; 424/2:45094; N:45095; Q7701; 424/2:45096; 419/1:45097; "
        "424/2:45098; N:45099; e4249/2:45100; N:45101; N:45102; 419/1:45103; 424/2:45104; 419/1:45105; N:45106",
        true, "sw:419; def-10", nullptr, 2),
    // Battle 9.
    ROW(9, 26, "m0; A:424,419,402; R:419,290; R:424,290; R:402,290; MDA; X", &Scene26,
        "a4247/2:45112; b4248/1:45113; a4247/2:45114; N:45115; 424/2:45116; 419/1:45117; 424/2:45118; Q7699; "
        "N:45119",
        true, "sw:419; sw:424; dc:402", nullptr, 2),
    ROW(9, 27, "m0; A:473; T<21; X", &Scene27, "473/1:45120; N:45121", true, "att-30; def+20", &Scene27Effect, 1023),
    {9, 28, "m0; J:85,412; !W:85; !W:412", nullptr,
     "N:45122; 85/2:45123; o4244/1:45124; 85/2:45125; o4244/1:45126; N:45127; 85/2:45128; o4244/1:45129; "
     "85/2:45130; N:45131; 412/1:45132; 85/2:45133",
     true, "duel:85,412,0", nullptr, "N:45134; 85/2:45135; N:45136", "dc:412", nullptr, 1021},
    {9, 29, "!d:28; D:198,193", nullptr, "198/2:45137; 193/1:45138; N:45139", true, "duel:198,193,0", nullptr, "",
     "wd:193", nullptr, 1021},
    // Battle 10.
    ROW(10, 30, "m0; A:271; T=5", nullptr, "P11; w4251/2:44129; 271/1:44130; N:44131", true, "",
        &UncontrolAttackers, 2),
    // Battle 11.
    ROW(11, 31, "m0; A:233; X", &Scene31, "233/1:44143", true, "", &Scene31Effect, 2),
    ROW(11, 32, "m0; d:31; A:233; X", &Scene32, "233/1:44144; N:44145; N:44146", true, "att-20", &Scene32Effect,
        1023),
    // Battle 12.
    ROW(12, 33, "m0; A:109; G:121", nullptr, "109/1:44149; N:44150", true, "sw:109", nullptr, 2),
    {12, 34, "D:80,149", nullptr, "149/2:44151; 80/1:44152; N:44153", true, "duel:80,149,2", nullptr,
     "149/2:44154; 80/1:44155; N:44156; 149/2:44157; N:44158", "", nullptr, 1021},
    ROW(12, 35, "m2; d:34", nullptr, "", false, "", nullptr, 2),
    ROW(12, 36, "d:34; d:35; D:80,149", nullptr,
        "149/2:44159; 80/1:44160; N:44161; N:44162; 149/2:44163; 80/1:44164; N:44165", true, "", nullptr, 2),
    ROW(12, 37, "m2; d:36", nullptr, "", false, "", nullptr, 2),
    ROW(12, 38, "d:36; d:37; D:80,149", nullptr,
        "80/1:44166; 149/2:44167; N:44168; N:44169; 80/1:44170; N:44171; 149/2:44172", true, "", nullptr, 2),
    ROW(12, 39, "m2; d:38", nullptr, "", false, "", nullptr, 2),
    ROW(12, 40, "m0; d:38; d:39; A:100,83,149,80; !J:149,80", nullptr,
        "N:44173; 83/1:44174; N:44175; N:44176; Q3322; 100/2:44177; N:44178", true, "sw:100; def-10", nullptr, 2),
    // Battle 13.
    ROW(13, 42, "m0; !d:41; A:100; X", &Scene42, "100/2:44181; 100/1:44182; N:44183; N:44184", true, "cf:100", nullptr,
        2),
    ROW(13, 41, "m0; A:100; L:100", nullptr, "", false, "", nullptr, 2),
    ROW(13, 43, "m0; A:130; MDA; X", &Scene43,
        "130/1:44185; s4248/2:44186; 130/1:44187; e4249/2:44188; N:44189; 130/1:44191; N:44192", false, "sw:130",
        nullptr, 2),
    // Battle 14.
    ROW(14, 44, "m0; A:437,62,149; X", &Scene44, "62/2:44196; 149/1:44197; N:44198; N:44199", true, "def-10",
        &Scene44Effect, 2),
    {14, 45, "A:149,62; X; D:149,62", &Scene45, "149/1:44201; 62/2:44202", true, "duel:149,62,0", nullptr,
     "149/1:44203", "wd:62", nullptr, 1021},
    // Battle 15.
    ROW(15, 46, "A:515,80,339; !W:515; !W:80; !W:339; D:515,339", nullptr,
        "339/2:45143; 515/1:45144; 339/2:45145; N:45146; 515/1:45147; 80/2:45148; N:45149; 515/1:45150; N:45151", true,
        "def-5", nullptr, 2),
    {15, 47, "D:515,420", nullptr, "420/2:45152; 515/1:45153", true, "duel:515,420,0", nullptr,
     "N:45154; 420/2:45155; N:45156", "wd:420; att-10", nullptr, 1021},
    {15, 48, "E:515,441", nullptr, "441/2:45157; 515/1:45158", true, "duel:515,441,0", nullptr, "N:45159; 515/1:45160",
     "wd:441; att-10", nullptr, 1021},
    // Battle 16.
    ROW(16, 49, "m0; T<=25; MAD; R:106,469; X", &Scene49, "106/1:45165; N:45166", true, "sw:106; att-10", nullptr, 2),
    // Battle 17.
    ROW(17, 50, "m0; T<26; MAD; A:348,271", nullptr, "N:45172; Q7701; 271/1:45173", true, "", nullptr, 2),
    ROW(17, 51, "m0; d:50; A:348,271; X", &Scene51,
        "N:45174; 271/1:45175; N:45176; 271/1:45177; N:45178; 271/1:45179; N:45180", true, "att-20", &Scene51Effect,
        2),
    // Battle 18.
    ROW(18, 52, "T=20; A:62,271", nullptr,
        "N:45186; P11; s4248/2:45187; 271/1:45188; s4248/2:45189; 271/1:45190; 62/2:45191; 271/1:45192; "
        "62/2:45193; N:45194",
        false, "unc:62", nullptr, 2),
    // Battle 19.
    ROW(19, 53, "m0; A:515,348; X", &Scene53, "348/2:45202; 515/1:45203; N:45204", true, "att-20", &Scene53Effect, 2),
};
#undef ROW

}  // namespace

std::span<const CampaignSceneRow> CampaignSceneRows() { return kRows; }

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
