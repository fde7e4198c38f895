// Arrows, fire arrows and the volley of the field battle.
#include "war/field/FieldMissileCommands.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldAttackSupport.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldDialogs.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Shougou.h"

using namespace fieldattack;

namespace fieldattack {
// The kinds passed from here are 6, 7 and 8 for the three missiles, and -6 for arrows shot back in
// answer.
void NoteFieldAttack(const CWarButai* unit, int kind) { WarServices().fieldWatch->OnAttack(unit, kind); }
}  // namespace fieldattack

namespace fieldmissile {

constexpr int kSoundShot = 20;
constexpr int kReturnFireSpeech = 20010;
constexpr int kFratricideTitle = 6;  // 內訌者

// Rows by the target's troop kind; column 0 when the shooter leads foot
// soldiers, 1 for any other troop kind.
constexpr int kArrowTable[8][2] = {{10, 15}, {0, 5}, {20, 25}, {15, 20}, {10, 15}, {10, 15}, {10, 15}, {15, 20}};
constexpr int kFireArrowTable[8][2] = {{15, 20}, {35, 40}, {25, 30}, {20, 25}, {15, 20}, {15, 20}, {15, 20}, {20, 25}};

// A target kind outside the eight rows counts as 0 instead of reading past the table, so the shot
// then rests on morale and the square root alone.
int TableValue(const int (&table)[8][2], const CWarButai* shooter, const CWarButai* target) {
  const int row = Heika(target);
  if (row < 0 || row > 7) return 0;
  return table[row][Heika(shooter) == kFoot ? 0 : 1];
}

// s x (c + m / 5) / 300 + 2 x sqrt(s), times the shooter's skill.
long long Numerator(const CWarButai* shooter, int s, int c) {
  // Soldiers 900, table value 15 and morale 50 give 900 x (15 + 10) / 300 + 2 x 30 = 135. War 80
  // and training 60 make the factor 8 + 6 + 30 = 44, so the result is 5940. The callers divide it,
  // by 100 for arrows and fire arrows.
  const long long n = static_cast<long long>(s) * (c + Morale(shooter) / 5) / 300 + 2LL * ISqrt(s);
  return n * (War(shooter) / 10 + Training(shooter) / 10 + 30);
}

// Any negative count means the shooter's present soldiers; an explicit 0 stays 0.
int SoldiersOr(const CWarButai* shooter, int s) { return s < 0 ? Soldiers(shooter) : s; }

}  // namespace fieldmissile

using namespace fieldmissile;

// Reads the target position and target set stored on the unit, so both must be filled before a
// shot is started. A crossbow reaches distance 1 or 2, foot soldiers only 1 and only with the bow
// item, and other troop kinds never shoot. An empty cell or a unit that is no enemy refuses the
// shot.
bool CanShootAtTarget(const CWarButai* unit) {
  if (!unit || !unit->HasBushou()) return false;
  const CWarMapPos t = unit->GetTargetPos();
  if (!t.IsValid() || !unit->HasTargets() || !unit->GetTargetSet().ContainsPos(t.x, t.y)) return false;
  const int d = unit->GetPos().Distance(t);
  const int kind = Heika(unit);
  if (kind == kCrossbow) {
    if (d != 1 && d != 2) return false;
  } else if (kind == kFoot) {
    if (!HasSoubi(unit, kSoubiBow) || d != 1) return false;
  } else {
    return false;
  }
  const CWarButai* v = UnitAt(t);
  return v && CWarManager::AreEnemies(unit, v);
}

// ---- what the three share ----

int CWarYasenMissileCommand::FinishDamage(long long base, const CWarButai* target) {
  // A base of 59 at a rate of 80 gives 47. The minimum of 1 comes before the cap, so the result
  // never exceeds the soldiers the target has left.
  long long k = base * GetDamageRate(target->GetPos().x, target->GetPos().y, target) / 100;
  if (k == 0) k = 1;
  if (k > Soldiers(target)) k = Soldiers(target);
  return static_cast<int>(k);
}

// Works out the damage before the animation starts and keeps it in m_damage until ApplyHit uses
// it. A second shot comes through here again, so its damage is computed afresh.
void CWarYasenMissileCommand::BeginShot(CWarButai* target) {
  CWarButai* a = m_unit;
  fieldview::ScrollToButai(a);
  m_damage = target ? ComputeDamage(target) : 0;
  // The reach, targets and path are used up by the shot. CanShootAtTarget refuses the unit until
  // its target set is built again, as PushReturnFire does for the answering unit.
  a->ClearReachSet();
  a->ClearTargetSet();
  a->ClearPath();
  Face(a, target);
  Face(target, a);
  if (IsFire())
    GetFieldView()->PlayFireArrows(a, target);
  else
    GetFieldView()->PlayArrows(a, target);
  PlayBattleSE(kSoundShot);
}

// Uses the damage stored by BeginShot, so it must follow it. True means that the target still
// stands and the shooter shoots twice; the callers ignore the answer after the second hit, which
// ends the sequence.
bool CWarYasenMissileCommand::ApplyHit(CWarButai* t) {
  CWarButai* a = m_unit;
  if (!t || !t->HasBushou()) return false;
  const int spread = Charisma(t) / 10 + 1;
  // The share of the losses in percent that become wounded. Charisma 70 gives a spread of 8 and
  // training 60 a base of 66; with a roll of 4, 200 lost soldiers add 140 wounded. Only the volley
  // draws from the keyed random.
  const int w = 60 + Training(t) / 10 + (IsVolley() ? WarButaiKeyedRandom(spread, a, t, IsBattleRandomKeyed()) : RandomInt(spread));
  int k = m_damage;
  // A confused target loses half as much again, 100 becoming 150. The raise comes after
  // FinishDamage, so the cap to its soldiers has to be repeated.
  if (t->IsConfused()) k = std::min(k * 3 / 2, Soldiers(t));
  // The new total is taken from the wounded before the loss and written after LoseHeishi, so it
  // replaces whatever count that call leaves.
  const int wounded = t->GetWounded() + static_cast<int>(static_cast<long long>(k) * w / 100);
  fieldview::ShowDamage(t, -k);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, a);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  t->LoseHeishi(a, k, true);
  t->SetWounded(wounded);
  if (IsFire()) {
    // Even a target the hit just wiped out leaves its cell to burn.
    CWarManager* war = GetWarManager();
    // Rolled on each fire-arrow hit, so a unit shooting twice has two chances to light the cell.
    if (war && RandomPercent(CWarYasenKasenCommand::GetFireChance(a, t))) {
      war->SetFireAt(t->GetPos().x, t->GetPos().y);
      fieldview::UpdateView(fieldview::kUpdateFire, nullptr, nullptr);
      war->InflictCasualties(t, a, 0);
    }
  }
  // Tested after the fire's casualties, so a target finished off by the flames is also captured or
  // driven off here.
  if (Soldiers(t) < 1) {
    // Only the volley can strike friends. Wiping out a unit whose officer serves the shooter's own
    // lord earns the shooter's officer the title.
    if (IsVolley() && OfficerOf(t)->GetKunshu() == OfficerOf(a)->GetKunshu())
      ApplyBushouShougou(OfficerOf(a), kFratricideTitle, 0);
    CaptureOrRetreat(a, t);
    return false;
  }
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  return ShootsTwice(a);
}

// Prepares the target as a shooter: sight first, then its enemy target set, then the shooter's
// cell as target position, because CanShootAtTarget reads these. The answer is always plain
// arrows, whatever missile drew it, and a confused target gives none.
bool CWarYasenMissileCommand::PushReturnFire(CWarButai* t) {
  if (!t || !t->IsActive() || !HasSkill(t, kSkillCounterShot) || t->IsConfused()) return false;
  if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateButaiSideSight(t);
  t->UpdateTargetSet(t->GetAttackRange(), kTargetEnemy);
  t->SetTargetPos(m_unit->GetPos().x, m_unit->GetPos().y);
  // The shot back tests its own reach at its start: a unit that could not
  // shoot at the shooter itself does not answer.
  SetNext(new CWarYasenKyuusenCommand(this, t, 1), 1);
  return true;
}

// ---- arrows ----

CWarYasenKyuusenCommand::CWarYasenKyuusenCommand(CTask* parent, CWarButai* unit, int returnFire)
    : CWarYasenMissileCommand(parent, 6, unit), m_returnFire(returnFire) {}

bool CWarYasenKyuusenCommand::Check(int) { return CanShootAtTarget(m_unit); }

// The example above Numerator, 5940, comes to 59 here before the cell's rate is applied.
int CWarYasenKyuusenCommand::GetBaseDamage(const CWarButai* a, const CWarButai* t, int s) {
  s = SoldiersOr(a, s);
  return static_cast<int>(Numerator(a, s, TableValue(kArrowTable, a, t)) / 100);
}

int CWarYasenKyuusenCommand::ComputeDamage(const CWarButai* t) { return FinishDamage(GetBaseDamage(m_unit, t, -1), t); }

// A shot back earns the same gain and ends an ambush too, but does not set the acted mark, so
// answering does not cost the unit its own action.
bool CWarYasenKyuusenCommand::Conclude() {
  RaiseBuryoku(OfficerOf(m_unit), 1, 0);
  if (!m_returnFire) m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
  NoteFieldAttack(m_unit, m_returnFire ? -6 : 6);
  // A shot back is never answered: it would start an exchange.
  return !m_returnFire && PushReturnFire(m_target);
}

// Runs as a chain of states: each block sets the next state and falls into the following one, so a
// single call goes as far as it can. Only a playing animation or a pushed shot back makes it
// return early; the next call resumes at the stored state.
void CWarYasenKyuusenCommand::Run() {
  if (m_state == kStart) {
    m_target = UnitAt(m_unit->GetTargetPos());
    if (m_returnFire)
      ShowBushouSpeech(OfficerOf(m_unit),
                       FormatWorldMessage(kReturnFireSpeech, {OfficerOf(m_unit), OfficerOf(m_target)}));
    BeginShot(m_target);
    m_state = kFirstShotPlaying;
  }
  if (m_state == kFirstShotPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kFirstHit;
  }
  // When the first hit wipes out the target or the shooter shoots only once, the second-shot
  // states are skipped.
  if (m_state == kFirstHit) m_state = ApplyHit(m_target) ? kSecondShot : kConclude;
  if (m_state == kSecondShot) {
    BeginShot(m_target);
    m_state = kSecondShotPlaying;
  }
  if (m_state == kSecondShotPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kSecondHit;
  }
  if (m_state == kSecondHit) {
    ApplyHit(m_target);  // never a third shot
    m_state = kConclude;
  }
  if (m_state == kConclude) {
    // Set before Conclude: when the command runs again after the shot back, it goes straight to
    // the hand-over to its parent and cannot conclude twice.
    m_state = 2;
    if (Conclude()) return;  // the shot back runs first
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- fire arrows ----

CWarYasenKasenCommand::CWarYasenKasenCommand(CTask* parent, CWarButai* unit)
    : CWarYasenMissileCommand(parent, 7, unit) {}

// Fire arrows need fair or cloudy weather and the skill, on top of the reach rules for plain
// arrows.
bool CWarYasenKasenCommand::Check(int) {
  const int weather = Weather();
  if (weather != kWeatherFair && weather != kWeatherCloudy) return false;
  if (!HasSkill(m_unit, kSkillFireArrows)) return false;
  return CanShootAtTarget(m_unit);
}

int CWarYasenKasenCommand::GetBaseDamage(const CWarButai* a, const CWarButai* t, int s) {
  s = SoldiersOr(a, s);
  return static_cast<int>(Numerator(a, s, TableValue(kFireArrowTable, a, t)) / 100);
}

// Intelligence 80 against 60 on a cell with chance 20 gives 3 + (40 - 30 + 20) / 2 = 18, or 45
// against rattan troops. A target on water uses 30 in place of the cell's chance; a missing cell
// counts 0. A much cleverer target can bring the result below zero.
int CWarYasenKasenCommand::GetFireChance(const CWarButai* a, const CWarButai* t) {
  if (!t) return 0;
  int f = 30;
  if (!t->IsOnWater()) {
    const CWarYasenMap* map = GetWarYasenMap();
    const CWarMapCell* c = map && t->GetPos().IsValid() ? map->GetCell(t->GetPos().x, t->GetPos().y) : nullptr;
    f = c ? c->GetFireChance() : 0;
  }
  return (Heika(t) == kRattan ? 30 : 3) + (Intelligence(a) / 2 - Intelligence(t) / 2 + f) / 2;
}

int CWarYasenKasenCommand::ComputeDamage(const CWarButai* t) { return FinishDamage(GetBaseDamage(m_unit, t, -1), t); }

// Fire arrows are never a shot back themselves, so the unit is always marked as having acted, and
// the target may always be offered its answer.
bool CWarYasenKasenCommand::Conclude() {
  RaiseBuryoku(OfficerOf(m_unit), 1, 0);
  m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
  NoteFieldAttack(m_unit, 7);
  return PushReturnFire(m_target);
}

// The same chain of states as for plain arrows, without the speech of a shot back.
void CWarYasenKasenCommand::Run() {
  if (m_state == kStart) {
    m_target = UnitAt(m_unit->GetTargetPos());
    BeginShot(m_target);
    m_state = kFirstShotPlaying;
  }
  if (m_state == kFirstShotPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kFirstHit;
  }
  if (m_state == kFirstHit) m_state = ApplyHit(m_target) ? kSecondShot : kConclude;
  if (m_state == kSecondShot) {
    BeginShot(m_target);
    m_state = kSecondShotPlaying;
  }
  if (m_state == kSecondShotPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kSecondHit;
  }
  if (m_state == kSecondHit) {
    ApplyHit(m_target);
    m_state = kConclude;
  }
  if (m_state == kConclude) {
    m_state = 2;
    if (Conclude()) return;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the volley ----

CWarYasenRanshaCommand::CWarYasenRanshaCommand(CTask* parent, CWarButai* unit)
    : CWarYasenMissileCommand(parent, 8, unit) {}

bool CWarYasenRanshaCommand::Check(int) { return HasSkill(m_unit, kSkillVolley) && CanShootAtTarget(m_unit); }

int CWarYasenRanshaCommand::GetBaseDamage(const CWarButai* a, const CWarButai* t, int s) {
  s = SoldiersOr(a, s);
  // The divisor is 111 plus a keyed roll, so the volley hits each unit more weakly than plain
  // arrows: 5940 gives 53 at a roll of 0, against 59.
  const int spread = WarButaiKeyedRandom(10, a, t, IsBattleRandomKeyed()) + 111;
  return static_cast<int>(Numerator(a, s, TableValue(kArrowTable, a, t)) / spread);
}

// Shared by the real shot and by the computer's scoring, so both use one formula. A side without
// an officer yields 0.
int CWarYasenRanshaCommand::GetTargetDamage(const CWarButai* a, const CWarButai* u) {
  if (!HasOfficer(a) || !HasOfficer(u)) return 0;
  return FinishDamage(GetBaseDamage(a, u, -1), u);
}

int CWarYasenRanshaCommand::ComputeDamage(const CWarButai* t) { return GetTargetDamage(m_unit, t); }

// The target goes in first, since Run shoots the list from its head. At most five units result:
// the target and its four neighbours.
int CWarYasenRanshaCommand::CollectTargets(const CWarButai* a, CWarButai* t, CWarButaiList& list) {
  list.RemoveAll();
  if (!t) return 0;
  list.AddTail(t);
  for (int d = 0; d < 4; ++d) {
    // Taken anew for each direction, so every step starts from the target's cell and not from the
    // last neighbour.
    CWarMapPos p = t->GetPos();
    if (!p.IsValid() || !p.Step(d)) continue;
    CWarButai* v = UnitAt(p);
    if (v && v != a && v != t && v->IsVisibleToKind(a->GetArmyKind())) list.AddTail(v);
  }
  return list.GetCount();
}

void CWarYasenRanshaCommand::FinishTarget() {
  // The gain, the acted mark and the report belong to the volley as a whole, so they happen only
  // after its first target.
  if (!m_later) {
    RaiseBuryoku(OfficerOf(m_unit), 1, 0);
    m_unit->SetMark(kMarkActed);
    m_unit->ClearMark(kMarkAmbush);
    NoteFieldAttack(m_unit, 8);
  }
  // Removed before the answer is pushed, so the head is already the next target when Run resumes.
  CWarButai* done = static_cast<CWarButai*>(m_targets.RemoveHead());
  // A friend caught in the volley is offered the answer too; its own start
  // refuses it, since the shooter is no enemy of it.
  m_state = PushReturnFire(done) ? kVolleyAnswered : kVolleyNextOrEnd;
}

void CWarYasenRanshaCommand::Run() {
  // The loop lets the volley go on to its next target within one call; the guard bounds the
  // passes, and the state is kept if it runs out.
  for (int guard = 0; guard < 64; ++guard) {
    if (m_state == kStart) {
      // The list is gathered once, at the start; units are not added to it between shots.
      CollectTargets(m_unit, UnitAt(m_unit->GetTargetPos()), m_targets);
      BeginShot(Head());
      m_state = kVolleyShotPlaying;
    }
    if (m_state == kVolleyNextTarget) {
      BeginShot(Head());
      m_state = kVolleyShotPlaying;
    }
    if (m_state == kVolleyShotPlaying) {
      if (!fieldview::IsButaiAnimationDone()) return;
      ::StopSE(0);
      m_state = kVolleyHit;
    }
    if (m_state == kVolleyHit) m_state = ApplyHit(Head()) ? kVolleySecondShot : kVolleyTargetDone;
    if (m_state == kVolleySecondShot) {
      BeginShot(Head());
      m_state = kVolleySecondShotPlaying;
    }
    if (m_state == kVolleySecondShotPlaying) {
      if (!fieldview::IsButaiAnimationDone()) return;
      ::StopSE(0);
      m_state = kVolleySecondHit;
    }
    if (m_state == kVolleySecondHit) {
      ApplyHit(Head());
      m_state = kVolleyTargetDone;
    }
    if (m_state == kVolleyTargetDone) {
      FinishTarget();
      if (m_state == kVolleyAnswered) return;  // the shot back runs first
    }
    // The shot back may have put the shooter out of action, and then the remaining targets are
    // spared.
    if (m_state == kVolleyAnswered) m_state = m_unit->IsActive() ? kVolleyNextOrEnd : 2;
    if (m_state == kVolleyNextOrEnd) {
      CWarManager* war = GetWarManager();
      // Checked between targets, because the last hit or the answer to it may have decided the
      // battle.
      if (!m_targets.IsEmpty() && war && war->DecideResult() == 0 && m_unit->IsActive()) {
        m_later = 1;
        m_state = kVolleyNextTarget;
        continue;
      }
      m_state = 2;
    }
    break;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's missiles ----

bool CWarYasenAutoMissileCommand::RandomHalf() { return RandomPercent(50); }

// The unit's own wishes are asked before the target set is rebuilt. By default a coin toss in
// KeepsTargets then drops half of the attempts; the volley's form skips the toss, as its score
// decides.
bool CWarYasenAutoMissileCommand::Start() {
  if (!CWarCommand::Start() || !m_unit) return false;
  if (!Wants()) return false;
  m_unit->UpdateTargetSet(m_unit->GetAttackRange(), kTargetEnemy);
  if (m_unit->CopyTargetSet(m_cells) <= 0) return false;
  return KeepsTargets();
}

CWarButai* CWarYasenAutoMissileCommand::Pick(CWarButaiList& units) {
  // The fewest soldiers; equal counts keep the target set's order.
  CWarButai* best = nullptr;
  for (CGameObject* o : units) {
    auto* v = static_cast<CWarButai*>(o);
    if (!best || v->GetHeishi() < best->GetHeishi()) best = v;
  }
  return best;
}

void CWarYasenAutoMissileCommand::Run() {
  if (m_state == kStart) {
    // Set first, so that the run after the pushed shot, or one that found no target, returns to
    // the parent instead of choosing again.
    m_state = 2;
    CWarButaiList units(50);
    if (CollectUnitsOnCells(m_cells, units) > 0) {
      // An ordered unit goes before Pick even when it is not among the units in reach; the shot's
      // own check then decides whether it can be made.
      CWarButai* target = m_unit->GetOrderUnit();
      if (!target) target = Pick(units);
      if (target) {
        m_unit->SetTargetPos(target->GetPos().x, target->GetPos().y);
        SetNext(MakeShot(), 1);
        return;
      }
    }
  }
  SetNext(GetParent(), 0);
}

bool CWarYasenAutoRanshaCommand::Wants() {
  if (!HasSkill(m_unit, kSkillVolley)) return false;
  const int kind = Heika(m_unit);
  return kind == kCrossbow || (kind == kFoot && HasSoubi(m_unit, kSoubiBow));
}

CWarButai* CWarYasenAutoRanshaCommand::Pick(CWarButaiList& units) {
  // The highest score; equal scores keep the target set's order.
  CWarButai* best = nullptr;
  int bestScore = 0;
  for (CGameObject* o : units) {
    auto* v = static_cast<CWarButai*>(o);
    const int s = GetVolleyScore(m_unit, v);
    if (!best || s > bestScore) best = v, bestScore = s;
  }
  // Giving up here means no volley at all: Run pushes no shot when Pick answers null.
  if (!best || bestScore <= 0) return nullptr;
  // Four fifths of the score must exceed the damage to the main target alone, so the volley has to
  // gain something beyond it. With damage 100, a score of 120 gives 96 and is refused, while 130
  // gives 104 and is taken.
  if (MulDivInt(bestScore, 4, 5) <= CWarYasenRanshaCommand::GetTargetDamage(m_unit, best)) return nullptr;
  return best;
}

// Goes through the same list a real volley would shoot and adds up gains, harm to friends and
// expected shots back. A result of 0 or less makes Pick give up.
int CWarYasenAutoRanshaCommand::GetVolleyScore(const CWarButai* a, CWarButai* t) {
  if (!a || !t || !t->HasBushou()) return 0;
  CWarButaiList list(50);
  CWarYasenRanshaCommand::CollectTargets(a, t, list);
  const bool twin = ShootsTwice(a);
  // Summed in 64 bits: many large penalties and gains never wrap.
  long long score = 0, back = 0;
  for (CGameObject* o : list) {
    auto* u = static_cast<CWarButai*>(o);
    if (!u || !u->IsActive()) continue;
    const long long f = CWarYasenRanshaCommand::GetTargetDamage(a, u);
    const long long e = u->GetHeishi();
    if (CWarManager::AreAllies(a, u)) {
      if (e < f)
        score -= 5000;
      else if (twin)
        score -= e < 2 * f ? 5000 : 2 * f;
      else
        score -= f;
      continue;
    }
    if (e < f) {
      score += 5000;
      continue;
    }
    score += f;
    const int kind = Heika(u);
    const bool canAnswer = kind == kCrossbow || (kind == kFoot && HasSoubi(u, kSoubiBow));
    if (HasSkill(u, kSkillCounterShot) && !u->IsConfused()) {
      // An enemy's answer counts only when it has the means to shoot and the shooter stands within
      // its range.
      if (canAnswer && a->GetPos().Distance(u->GetPos()) <= u->GetAttackRange()) {
        back += CWarYasenRanshaCommand::GetTargetDamage(u, a);
        if (twin) {
          score += f;
          back += CWarYasenRanshaCommand::GetTargetDamage(u, a);
        }
      }
    } else if (twin) {
      // Against an enemy that will not answer, the second shot adds its damage, or 5000 when both
      // together exceed its soldiers.
      score += e < 2 * f ? 5000 : f;
    }
  }
  // A volley whose answers could cost the shooter all its soldiers is worth nothing. Below that
  // limit only a defending unit subtracts the expected losses; an attacking one disregards them.
  if (a->GetHeishi() <= back) return 0;
  if (!a->IsAttacker()) score -= back;
  return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX));
}
