// The war manager's combat values, siege rules, result and end of war.
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {
// [target kind][striker kind]
constexpr int kAttackBonus[8][8] = {
    {0, 10, 20, 30, 0, 0, 0, 40},   {0, 0, 10, 20, 0, 0, 0, 30},    {0, 0, 0, 10, 0, 0, 0, 20},
    {0, 0, 0, 0, 0, 0, 0, 10},      {10, 20, 20, 30, 0, 10, 10, 40}, {0, 10, 20, 30, 0, 0, 0, 40},
    {0, 10, 20, 30, 0, 0, 0, 40},   {0, 0, 0, 0, 0, 0, 0, 0},
};
// This table is kAttackBonus with its axes swapped: row t, column s here equals row s, column t
// there. A change to one cell needs the mirrored cell changed too, or the two bonuses stop
// agreeing.
constexpr int kDefenceBonus[8][8] = {
    {0, 0, 0, 0, 10, 0, 0, 0},       {10, 0, 0, 0, 20, 10, 10, 0},    {20, 10, 0, 0, 20, 20, 20, 0},
    {30, 20, 10, 0, 30, 30, 30, 0},  {0, 0, 0, 0, 0, 0, 0, 0},        {0, 0, 0, 0, 10, 0, 0, 0},
    {0, 0, 0, 0, 10, 0, 0, 0},       {40, 30, 20, 10, 40, 40, 40, 0},
};
// [target kind][shooter's engine: none, 井闌, 霹靂車]
constexpr int kShotA[8][3] = {{15, 20, 20}, {5, 10, 10},  {25, 30, 30}, {20, 25, 25},
                              {15, 20, 20}, {15, 20, 20}, {15, 20, 20}, {20, 25, 25}};
// Same layout as kShotA. Each value is 5 higher, except for target kind 1, which goes from 5 or 10
// to a flat 40.
constexpr int kShotB[8][3] = {{20, 25, 25}, {40, 40, 40}, {30, 35, 35}, {25, 30, 30},
                              {20, 25, 25}, {20, 25, 25}, {20, 25, 25}, {25, 30, 30}};
// Objectives of each attack plan.
constexpr int kPlanObjectives[4][5] = {{0, 1, 2, 5, -1}, {2, 3, 5, -1, -1}, {2, 4, 5, -1, -1}, {0, 1, 2, 3, 4}};

// A kind outside 0-7 falls back to row 0, so the bonus and shot tables are not read out of bounds.
int KindRow(int k) { return (k >= 0 && k < 8) ? k : 0; }
// Turns a troop kind into the column of the shot tables: 5 gives 1, 6 gives 2, all others 0.
int Engine(int k) { return k == 5 ? 1 : (k == 6 ? 2 : 0); }
// HasBushou comes first because the officer is dereferenced right after it.
bool HasMokujuu(const CWarButai* u) { return u->HasBushou() && u->GetBushou()->HasSoubi(kSoubiMokujuu); }
bool IsKind(int k, std::initializer_list<int> kinds) {
  for (int v : kinds)
    if (v == k) return true;
  return false;
}
}  // namespace

// The arguments are striker, then target, but the table is read target first. Striker 1 against
// target 0 reads row 0, column 1, which is 10.
int CWarManager::GetAttackBonusOf(int ks, int kt) { return kAttackBonus[KindRow(kt)][KindRow(ks)]; }
int CWarManager::GetDefenceBonusOf(int ks, int kt) { return kDefenceBonus[KindRow(kt)][KindRow(ks)]; }

int CWarManager::GetAttackBonus(const CWarButai* s, const CWarButai* t) const {
  if (!s || !t) return 0;
  const int ks = s->GetHeika(), kt = t->GetHeika();
  // The item overrides the table for kinds 0 and 1 facing kind 7. A carrier under attack cuts the
  // striker's 40 or 30 to 0, and a carrier who strikes gets 40 where the table has 0.
  if (ks == 7 && (kt == 0 || kt == 1) && HasMokujuu(t)) return 0;
  if (kt == 7 && (ks == 0 || ks == 1) && HasMokujuu(s)) return 40;
  return GetAttackBonusOf(ks, kt);
}

int CWarManager::GetDefenceBonus(const CWarButai* s, const CWarButai* t) const {
  if (!s || !t) return 0;
  const int ks = s->GetHeika(), kt = t->GetHeika();
  // The override is mirrored here, so the defence bonus of (s, t) still equals the attack bonus of
  // (t, s), as it does in the tables.
  if (ks == 7 && (kt == 0 || kt == 1) && HasMokujuu(t)) return 40;
  if (kt == 7 && (ks == 0 || ks == 1) && HasMokujuu(s)) return 0;
  return GetDefenceBonusOf(ks, kt);
}

int CWarManager::ComputeStrikePower(const CWarButai* u, int b) const {
  if (!u || !u->HasBushou()) return 0;
  const long long M = GetSideMorale(u), S = u->GetHeishi(), T = u->GetBushou()->GetTraining();
  const long long W = u->GetBushou()->GetWar();
  // Every division truncates, so the order of the steps matters. Morale 60, 3000 soldiers,
  // training 80, war 70 and bonus 20 give 25 * 90 / 100 = 22, then 22 / 3 = 7, then 67 * 90 / 40 +
  // 1 = 151.
  return static_cast<int>(((M + ((S / 200 + 10) * (T + 10) / 100) / 3) * (W + b)) / 40 + 1);
}

int CWarManager::GetFieldAttackPower(const CWarButai* s, const CWarButai* t) const {
  if (!s) return 0;
  // Without a target there is no pair to look up, so a flat bonus of 20 stands in.
  return ComputeStrikePower(s, t ? GetAttackBonus(s, t) : 20);
}
int CWarManager::GetFieldDefencePower(const CWarButai* s, const CWarButai* t) const {
  if (!s || !t) return 0;
  return ComputeStrikePower(s, GetDefenceBonus(s, t));
}

int CWarManager::ComputeSiegePower(const CWarButai* u, int v) const {
  if (!u || !u->HasBushou()) return 0;
  const long long S = u->GetHeishi(), M = GetSideMorale(u), T = u->GetBushou()->GetTraining();
  const long long W = u->GetBushou()->GetWar();
  // With 3000 soldiers, v 20, morale 60, training 80 and war 70, the first bracket is 320 + 2 * 54
  // + 1 = 429, the second 8 + 7 + 30 = 45, and the power 193. A unit with no soldiers would come
  // to 0, hence the minimum of 1 below.
  const long long p = (S * (v + M / 5) / 300 + 2 * ISqrt(static_cast<int>(S)) + 1) * (T / 10 + W / 10 + 30) / 100;
  return p < 1 ? 1 : static_cast<int>(p);
}

int CWarManager::GetSiegeMeleePower(const CWarButai* u, const CWarButai* t) const {
  if (!u || !u->HasBushou()) return 0;
  return ComputeSiegePower(u, t ? GetAttackBonus(u, t) : 20);
}
int CWarManager::GetSiegeShotBaseA(const CWarButai* s, const CWarButai* t) const {
  if (!s || !t) return 0;
  return ComputeSiegePower(s, kShotA[KindRow(t->GetHeika())][Engine(s->GetHeika())]);
}
int CWarManager::GetSiegeShotBaseB(const CWarButai* s, const CWarButai* t) const {
  if (!s || !t) return 0;
  return ComputeSiegePower(s, kShotB[KindRow(t->GetHeika())][Engine(s->GetHeika())]);
}

// Returns a percentage that GetSiegeArrowDamage multiplies into the shot, so a lower value
// protects the target better.
int CWarManager::GetSiegeDefenceFactor(const CWarButai* t) const {
  if (!t) return 100;
  // Inside the castle the wall itself shields the target: a wall of 500 gives 70 - 10 = 60
  // percent.
  if (t->IsInsideCastle()) return 70 - GetDefenceCityWall() / 50;
  const CToshi* city = m_armyToshi[3];
  // An invalid city takes -1 and so ends in the default branch without being dereferenced.
  switch (IsValidToshi(city) ? city->GetCastleType() : -1) {
    case 0:
    case 3:
      return 100;
    case 1:
      return 110;
    case 2:
      return 85;
    default:
      return 10;
  }
}

int CWarManager::GetSiegeArrowDamage(int mode, const CWarButai* s, const CWarButai* t) const {
  // No mode shoots without an officer: the fire stones too take the
  // shooter's soldiers and abilities, and an empty slot has none to give
  // (left alone, their "at least 1" would let it wound).
  if (!s || !t || !s->HasBushou()) return 0;
  // The factor and the mode's multiplier are applied one after the other, truncating each time. In
  // mode 1 a base of 50 at 85 percent gives 42, then 42 * 6 / 5 = 50.
  const long long F = GetSiegeDefenceFactor(t);
  long long v = 0;
  switch (mode) {
    case 0:
      v = GetSiegeShotBaseA(s, t) * F / 100;
      break;
    case 1:
      v = GetSiegeShotBaseB(s, t) * F / 100 * 6 / 5;
      break;
    case 2:
      v = GetSiegeShotBaseA(s, t) * F / 100 * 3 / 2;
      break;
    case 3:
      v = GetSiegeShotBaseB(s, t) * F / 100 * 3 / 2;
      break;
    // An unknown mode leaves here, before the minimum of 1 could turn it into a hit.
    default:
      return 0;
  }
  // The minimum is applied before the confusion bonus, so a damage of 1 stays 1 even on a confused
  // target (3 / 2 truncates).
  if (v < 1) v = 1;
  if (t->IsConfused()) v = v * 3 / 2;
  return static_cast<int>(v);
}

bool CWarManager::HasUsableCannon(const CWarButai* u) const {
  if (!u || !u->HasBushou() || u->GetHeika() != 6 || !u->GetBushou()->HasSoubi(kSoubiKahou)) return false;
  // The cannon depends on the current weather, so the answer can change from day to day for the
  // same unit.
  const int w = m_weather->GetWeather();
  return w == kWeatherFair || w == kWeatherCloudy;
}

int CWarManager::GetWallDamage(const CWarButai* u) const {
  if (!u || !u->HasBushou()) return 0;
  const int k = u->GetHeika();
  int d = 2;
  if (k == 5) d = 8;
  if (k == 6) d = HasUsableCannon(u) ? 15 : 11;
  // MaxInt keeps the draw's argument at 1 or more when morale is below 30. For kind 5 with war 90
  // and 7000 soldiers, the part besides the draw is 8 + 2 + 2 + 1 = 13. The wall is not touched
  // here; the caller gets the figure.
  return d + RandomDraw(MaxInt(1, GetSideMorale(u) / 30)) + u->GetBushou()->GetWar() / 45 + u->GetHeishi() / 3500 + 1;
}

int CWarManager::InflictCasualties(CWarButai* u, CWarButai* cause, int mode) {
  if (!u || !u->HasBushou()) return 0;
  const long long T = u->GetBushou()->GetTraining(), S = u->GetHeishi();
  // The loss is in thousandths of the soldiers and shrinks with training: training 90 and 5000
  // soldiers give 70 * 5000 / 1000 = 350. Mode 1 halves it for defenders, but to no less than 1.
  long long loss = (100 - T / 3) * S / 1000;
  if (mode == 1 && u->IsDefender()) loss = MaxInt(static_cast<int>(loss / 2), 1);
  const long long w = u->GetWounded();
  const int r = RandomDraw(5);
  u->LoseHeishi(cause, static_cast<int>(loss), true);
  // The whole loss joins the wounded, while the earlier wounded, read before LoseHeishi, shrink to
  // 70 - r percent. A loss of 350 with 200 wounded and r = 2 gives 350 + 136 = 486. That total is
  // returned, not the loss.
  u->SetWounded(static_cast<int>(loss + (70 - r) * w / 100));
  return u->GetWounded();
}

int CWarManager::InflictTrapLoss(CWarButai* u, int trap) {
  if (!u || !u->HasBushou()) return 0;
  const CBushou* b = u->GetBushou();
  const long long T = b->GetTraining(), S = u->GetHeishi();
  long long base = 0;
  switch (trap) {
    case 1:
      // The navy skill lets training count in full instead of by half. With training 80 and 5000
      // soldiers the base is 1100 with the skill and 1300 without.
      base = (300 - T / (b->HasSkill(kSkillNavy) ? 1 : 2)) * S / 1000;
      break;
    case 2:
      base = (250 - T) * S / 1000;
      break;
    case 3:
      base = (130 - T / 3) * S / 1000;
      break;
    default:
      base = (100 - T / 3) * S / 1000;
      break;
  }
  // The flat 500 and the draw are added whatever the unit's size, then defenders have the sum
  // halved, with a minimum of 1.
  long long loss = base + RandomDraw(100) + 500;
  if (u->IsDefender()) loss = loss / 2 < 1 ? 1 : loss / 2;
  const long long w = u->GetWounded();
  const int r = RandomDraw(5);
  u->LoseHeishi(GetDefenderSangunButai(false), static_cast<int>(loss), true);
  const int keep = trap == 4 ? 70 : 80;
  // Unlike InflictCasualties, only 30 percent of the loss becomes wounded. Trap 4 keeps 10
  // percentage points fewer of the earlier wounded than the others. For trap 3, a loss of 1000
  // with 200 wounded and r = 2 gives 156 + 300 = 456.
  u->SetWounded(static_cast<int>((keep - r) * w / 100 + loss * 3 / 10));
  return u->GetWounded();
}

void CWarManager::SetSiegeStanceFromOrder(CWarButai* u) const {
  if (!u) return;
  // Confusion outranks the side's order, so it is tested first.
  if (u->IsConfused()) {
    u->SetSiegeOrder(8);
    return;
  }
  const int o = GetSideSiegeOrder(u);
  // A defected unit follows its side only in order 3; orders 0, 1, 2 and 4 all become 4. A side
  // order outside 0-4 leaves the unit's own order as it was, here and in the branch below.
  if (u->HasDefected()) {
    if (o == 3)
      u->SetSiegeOrder(3);
    else if (o == 0 || o == 1 || o == 2 || o == 4)
      u->SetSiegeOrder(4);
  } else if (o >= 0 && o <= 4) {
    u->SetSiegeOrder(o);
  }
}

// Finds the lowest siege class holding an active, undefected unit of the side. Classes 1 and 2
// present give 1. A side with no such unit also gives 2, so 2 does not prove that anyone stands
// there. The class indexes has[], so it must stay within 0-2.
int CWarManager::FrontClass(int side) const {
  bool has[3] = {false, false, false};
  for (const CWarButai& u : m_butai)
    if (u.IsActive() && !u.HasDefected() && (side == 0 ? u.IsAttacker() : u.IsDefender())) has[u.GetSiegeClass()] = true;
  return has[0] ? 0 : (has[1] ? 1 : 2);
}

// The siege reach tests take the target first and the acting unit second,
// as the siege commands and the siege turn call them: below `a` is the
// target and `t` the actor, and the troop kind each rule reads (kt) is the
// actor's. Loyal against loyal, close combat meets the front rank of the
// target's side: a wall of crossbows alone is its front, and the besiegers'
// foot can close with it.
bool CWarManager::CanSiegeMelee(const CWarButai* a, const CWarButai* t) const {
  if (!a || !t || !a->IsActive() || !t->IsActive()) return false;
  const int kt = t->GetHeika();
  int f = 0;
  if (t->IsAttacker()) {
    if (!a->IsDefender()) return false;
    // Only army kinds 0 and 3 are checked for defection. Two defectors never reach each other, and
    // a defector on either end skips the front rank rule and is judged by the actor's kind alone.
    if (t->GetArmyKind() == 0 && t->HasDefected()) {
      if (a->GetArmyKind() == 3 && a->HasDefected()) return false;
      return kt == 0 || kt == 1;
    }
    if (a->GetArmyKind() == 3 && a->HasDefected()) return IsKind(kt, {0, 1, 2, 3, 7});
    // Loyal against loyal: the target must stand in its own side's front.
    f = GetDefenderFrontClass();
  } else if (t->IsDefender()) {
    if (!a->IsAttacker()) return false;
    if (t->GetArmyKind() == 3 && t->HasDefected()) {
      if (a->GetArmyKind() == 0 && a->HasDefected()) return false;
      // The sets swap with the side: a defected defender strikes with the five kinds loyal
      // attackers use against defected defenders, while a loyal defender meets a defected attacker
      // with kinds 0 and 1 only.
      return IsKind(kt, {0, 1, 2, 3, 7});
    }
    if (a->GetArmyKind() == 0 && a->HasDefected()) return kt == 0 || kt == 1;
    f = GetAttackerFrontClass();
  } else {
    return false;
  }
  return IsKind(kt, {0, 1, 4}) && f == a->GetSiegeClass();
}

bool CWarManager::CanSiegeShoot(const CWarButai* a, const CWarButai* t) const {
  if (!a || !t || !a->IsActive() || !t->IsActive()) return false;
  const int c = a->GetSiegeClass(), kt = t->GetHeika();
  if (t->IsAttacker() && a->IsDefender()) {
    // The target's class limits the range only between loyal units. With a defector on one end the
    // actor's kind decides alone, and with one on both ends there is no shot.
    if (!(t->GetArmyKind() == 0 && t->HasDefected())) {
      if (a->GetArmyKind() == 3 && a->HasDefected()) return IsKind(kt, {4, 5, 6});
      if (kt == 4) return c == 0;
      if (kt == 5 || kt == 6) return c == 0 || c == 1;
      return false;
    }
    if (a->GetArmyKind() == 3 && a->HasDefected()) return false;
    return kt == 4 || kt == 6;
  }
  if (t->IsDefender() && a->IsAttacker()) {
    if (!(t->GetArmyKind() == 3 && t->HasDefected())) {
      if (a->GetArmyKind() == 0 && a->HasDefected()) return kt == 4 || kt == 6;
      // Defenders reach further than attackers: kinds 0 and 1 shoot at class 0, kind 4 at classes
      // 0 and 1, and kind 6 at all three, where an attacking kind 4 stops at class 0 and kind 6 at
      // class 1.
      if (kt == 0 || kt == 1) return c == 0;
      if (kt == 4) return c == 0 || c == 1;
      if (kt == 6) return c >= 0 && c <= 2;
      return false;
    }
    if (a->GetArmyKind() == 0 && a->HasDefected()) return false;
    return IsKind(kt, {4, 5, 6});
  }
  return false;
}

// Replaces the list's contents with the front rank and returns its size. It is 0 when the side has
// no loyal active unit, since FrontClass then answers 2 and nothing matches.
int CWarManager::CollectAttackerFront(CWarButaiList& list) {
  list.RemoveAll();
  const int f = GetAttackerFrontClass();
  for (CWarButai& u : m_butai)
    if (u.IsActive() && u.IsAttacker() && !u.HasDefected() && u.GetSiegeClass() == f) list.AddTail(&u);
  return list.GetCount();
}
int CWarManager::CollectDefenderFront(CWarButaiList& list) {
  list.RemoveAll();
  const int f = GetDefenderFrontClass();
  for (CWarButai& u : m_butai)
    if (u.IsActive() && u.IsDefender() && !u.HasDefected() && u.GetSiegeClass() == f) list.AddTail(&u);
  return list.GetCount();
}

void CWarManager::SplitSiegeTargets(const CWarButai* s, const CWarButaiList& from, CWarButaiList& reachable,
                                    CWarButaiList& unreachable) const {
  // Both results are emptied before `from` is read, so `from` must be a different list from either
  // of them.
  reachable.RemoveAll();
  unreachable.RemoveAll();
  for (CGameObject* e : from) {
    auto* u = static_cast<CWarButai*>(e);
    // The unit sorted is the target, the striker acts: target first.
    (CanSiegeMelee(u, s) || CanSiegeShoot(u, s) ? reachable : unreachable).AddTail(u);
  }
}
void CWarManager::SplitSiegeShotTargets(const CWarButai* s, const CWarButaiList& from, CWarButaiList& others,
                                        CWarButaiList& shootable) const {
  others.RemoveAll();
  shootable.RemoveAll();
  for (CGameObject* e : from) {
    auto* u = static_cast<CWarButai*>(e);
    (CanSiegeShoot(u, s) ? shootable : others).AddTail(u);
  }
}

bool CWarManager::CanCommandInSiege(const CWarButai* u) const {
  if (!u || u->IsConfused() || u->HasDefected()) return false;
  if (u->IsAttacker()) {
    // FindRoleSlot answers kWarButaiSlots when nobody holds the role. Units take no commands of
    // their own without an active leader, when the side's command is the player's, or under side
    // order 3.
    if (FindRoleSlot(0, 0, false) == kWarButaiSlots || IsAttackerCommandPlayer() || m_siegeOrder[0] == 3) return false;
  } else {
    if (FindRoleSlot(3, 0, false) == kWarButaiSlots || IsDefenderCommandPlayer() || m_siegeOrder[1] == 3) return false;
  }
  return IsUnitUnderPlayer(u);
}

int CWarManager::RulerTakenResult() const {
  for (const CWarButai& u : m_butai) {
    if (!u.HasBushou() || !u.GetBushou()->IsKunshu()) continue;
    if (u.GetState() != kButaiOut && u.GetState() != kButaiCaptured) continue;
    // Rulers who lead other army kinds decide nothing, and the scan goes on past them.
    if (u.GetArmyKind() == 0) return 5;
    if (u.GetArmyKind() == 3) return 0;
  }
  return kWarUndecided;
}

// The order settles ties: with both morales at 0 the attacker loses (7), and with both main armies
// gone he loses too (8). The day count comes last, so any other outcome on the final day goes
// before 9.
int CWarManager::SharedResultTest() const {
  if (const int taken = RulerTakenResult(); taken != kWarUndecided) return taken;
  if (m_morale[0] == 0) return 7;
  if (m_morale[1] == 0) return 2;
  bool kind0 = false, kind3 = false;
  for (const CWarButai& u : m_butai) {
    // Only kinds 0 and 3 are looked for, so allied armies alone cannot keep a side in the war.
    if (!u.IsActive() || u.HasDefected()) continue;
    kind0 |= u.GetArmyKind() == 0;
    kind3 |= u.GetArmyKind() == 3;
  }
  if (!kind0) return 8;
  if (!kind3) return 3;
  if (m_daysLeft == 0) return 9;
  return kWarUndecided;
}

// Returns whether the war is decided, not the code, which GetResult gives. The first result stays:
// later calls return at once. A withdrawn ruler (6 or 1) counts only if no shared test fired.
int CWarManager::DecideResult() {
  if (m_result != kWarUndecided) return 1;
  int result = SharedResultTest();
  for (const CWarButai& u : m_butai) {
    if (result != kWarUndecided) break;
    if (!u.HasBushou() || !u.GetBushou()->IsKunshu() || u.GetState() != kButaiWithdrawn) continue;
    if (u.GetArmyKind() == 0) result = 6;
    if (u.GetArmyKind() == 3) result = 1;
  }
  if (result == kWarUndecided) return 0;
  SetResult(result);
  return 1;
}

// Works on the caller's result and leaves m_result alone. It returns 1 only when it sets the code
// itself, so an earlier decision is kept.
int CWarManager::CheckWallBroken(int& result) const {
  if (result != kWarUndecided || GetDefenceCityWall() != 0) return 0;
  result = 4;
  return 1;
}

bool CWarManager::IsAttackPlanAchieved(int plan) const {
  // Without a field there is nothing to take, so no plan is achieved.
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map || plan < 0 || plan > 3) return false;
  for (int k : kPlanObjectives[plan]) {
    // Negative entries only pad the shorter plans. An objective the map does not have is skipped
    // too, and a single one owned by 1 fails the plan.
    if (k < 0) continue;
    const CWarObjective* o = map->GetObjective(k);
    if (o && o->GetOwner() == 1) return false;
  }
  return true;
}

void CWarManager::AwardWarMerit() {
  if (m_result == kWarUndecided) return;
  const bool defenderWon = IsDefenderVictory(m_result);
  for (CWarButai& u : m_butai) {
    if (!u.HasBushou()) continue;
    const bool winner = defenderWon ? u.IsDefender() : u.IsAttacker();
    // With merit 2500 and rank 1, a winner gets 25 + 10 + 300 = 335 and a loser 12 + 10 + 300 =
    // 322. The sum is added to the officer on every call, so this must run once per war.
    int a = winner ? u.GetMerit() / 100 + 10 : u.GetMerit() / 200 + 10;
    static constexpr int kRankBonus[4] = {0, 300, 150, 70};
    a += kRankBonus[u.GetMeritRank() & 3];
    CBushou* b = u.GetBushou();
    b->AddMerit(a);
    b->AddFame(a);
    if (b->IsPlayer() && b->IsGunshi()) b->AddGunshiValue(a);
  }
}

void CWarManager::CollectWarResult(WarResultBlock& block) {
  WarResultSummary& s = block.summary;
  s.attackCity = m_armyToshi[0];
  s.defenceCity = m_armyToshi[3];
  s.result = m_result;
  s.winner = IsAttackerVictory(m_result) ? GetAttackerKunshu()
                                         : (IsDefenderVictory(m_result) ? GetDefenderKunshu() : NoneKunshu());
  s.spare[0] = s.spare[1] = 0;
  for (int k = 0; k < kWarArmyKinds; ++k) {
    block.armies[k].city = m_armyToshi[k];
    // The lists are emptied first, so a block that was used before carries nothing over.
    for (CBushouList& l : block.armies[k].lists) l.RemoveAll();
  }
  // The serving list must be filled before the loop, which then takes the fighting officers out of
  // it.
  if (IsValidToshi(m_armyToshi[3])) m_armyToshi[3]->GetServingBushou(block.armies[3].lists[4]);
  for (CWarButai& u : m_butai) {
    if (!u.HasBushou()) continue;
    CBushou* o = u.GetBushou();
    const int k = u.GetArmyKind();
    // The wounded return to the officer as soldiers, with the starting training held within
    // 50-100. Clearing the count afterwards keeps them from being added twice.
    if (u.GetWounded() > 0) o->AddSoldiersMixTraining(u.GetWounded(), ClampInt(u.GetStartTraining(), 50, 100));
    u.SetWounded(0);
    const bool kindOk = k >= 0 && k < kWarArmyKinds;
    bool intoDefended = false;
    switch (u.GetState()) {
      case kButaiOnField:
      case kButaiWaiting:
        if (kindOk) block.armies[k].lists[0].AddTail(o);
        break;
      case kButaiWithdrawn:
        if (u.GetWithdrawalToshi() != m_armyToshi[3]) {
          if (kindOk) block.armies[k].lists[3].AddTail(o);
          // The officer's user data carries the id of the city he withdrew to, stored in the
          // pointer itself; it must be read back as an integer, not dereferenced.
          o->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(u.GetWithdrawalToshi()->GetId())));
        } else {
          intoDefended = true;
        }
        break;
      case kButaiCaptured:
        // A prisoner is listed under his captor's army, not his own, and appears in no captured
        // list if no captor is found.
        if (CWarButai* captor = GetCaptorButai(&u)) {
          const int ck = captor->GetArmyKind();
          if (ck >= 0 && ck < kWarArmyKinds) block.armies[ck].lists[1].AddTail(o);
        }
        break;
      case kButaiOut:
        if (kindOk) block.armies[k].lists[2].AddTail(o);
        break;
      default:
        break;
    }
    // An officer of army 3 leaves the serving list because his fate is recorded elsewhere. One who
    // withdrew into the defended city stays in it, as he got no other entry.
    if (k == 3 && !intoDefended) block.armies[3].lists[4].Remove(o);
  }
  block.withdrawn.Assign(*m_withdrawn);
}

void CWarManager::RecoverCityWall() {
  CToshi* city = m_armyToshi[3];
  if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu())) return;
  const int c = m_castleDefence, w = city->GetDefence();
  // Of the drop from c to w, 40 percent remains: from 500 down to 100 the wall recovers to 500 -
  // 160 = 340.
  int v = c + (w - c) * 4 / 10;
  if (v < 10) v = 10;
  // The cap at c comes after the minimum of 10, so a castle value of 6 gives 6, and a wall above c
  // is brought down to it.
  city->SetDefence(MinInt(v, c));
}
