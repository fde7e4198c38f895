// The attack command and the melee strike of the field battle.
#include "war/field/WarYasenChokusetsuCommand.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldMemory.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

namespace {

// Both tables are read as [class of the struck unit][class of the striker], and the points are
// added to twice the officer's war. A striker of class 3 against class 0 reads kMeleeAttack[0][3]
// = 30, worth as much as 15 points of war.
constexpr int kMeleeDefence[9][9] = {
    {0, 0, 0, 0, 10, 0, 0, 0, 0},      {10, 0, 0, 0, 20, 10, 10, 0, 10},  {20, 10, 0, 0, 20, 20, 20, 0, 20},
    {30, 20, 10, 0, 30, 30, 30, 0, 30}, {0, 0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 10, 0, 0, 0, 0},
    {0, 0, 0, 0, 10, 0, 0, 0, 0},      {40, 30, 20, 10, 40, 40, 40, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 40, 0},
};
constexpr int kMeleeAttack[9][9] = {
    {0, 10, 20, 30, 0, 0, 0, 40, 0},   {0, 0, 10, 20, 0, 0, 0, 30, 0},    {0, 0, 0, 10, 0, 0, 0, 20, 0},
    {0, 0, 0, 0, 0, 0, 0, 10, 0},      {10, 20, 20, 30, 0, 10, 10, 40, 10}, {0, 10, 20, 30, 0, 0, 0, 40, 0},
    {0, 10, 20, 30, 0, 0, 0, 40, 0},   {0, 0, 0, 0, 0, 0, 0, 0, 40},      {0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Keeps the -1 of a unit without an officer from indexing the tables; such a pair gets no bonus.
bool IsClass(int c) { return c >= 0 && c < 9; }

constexpr int kSoundAmbushStrike = 27;

// The computer's attack kinds in try order; 0 stops.
enum { kStop = 0 };
// Each list has eight slots to match the range of m_try, and the unused ones hold kStop so that a
// walk along it ends.
constexpr int kChargeFirst[8] = {kFieldCharge, kFieldVolley, kFieldFireArrows, kFieldArrows,
                                 kFieldDuel,   kFieldMelee, kStop,            kStop};
constexpr int kMissilesFirst[8] = {kFieldVolley, kFieldFireArrows, kFieldArrows, kFieldCharge,
                                   kFieldDuel,   kFieldMelee,      kStop,        kStop};
// Charge and melee are left out, so a unit that follows this list attacks only by missiles or
// duel.
constexpr int kHold[8] = {kFieldVolley, kFieldFireArrows, kFieldArrows, kFieldDuel, kStop, kStop, kStop, kStop};

// These helpers answer 0 for a null unit or one without an officer, so the formulas need no tests
// of their own.
int Soldiers(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou()->GetSoldiers() : 0; }
int War(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou()->GetWar() : 0; }
int Training(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou()->GetTraining() : 0; }
// Morale belongs to the whole side, so all units of one army share the same value.
int Morale(const CWarButai* u) {
  const CWarManager* w = GetWarManager();
  return w && u ? (u->IsAttacker() ? w->GetAttackerMorale() : w->GetDefenderMorale()) : 0;
}
// The part of a strength both melee formulas share.
long long Drill(const CWarButai* u) {
  // Whole-number division throughout. Morale 90, 10000 soldiers and training 80 give (90 + 60 * 90
  // / 100) / 3 = 48. Fewer than 200 soldiers add nothing, but the added tens keep training
  // counting.
  return (Morale(u) + (Soldiers(u) / 200 + 10) * (Training(u) + 10) / 100) / 3;
}
// A strength on water: the navy gains a fifth, any other unit halves.
long long OnWater(long long s, const CWarButai* u) {
  // A strength of 217 becomes 260 with the navy skill and 108 without it.
  if (!u || !u->IsOnWater()) return s;
  return u->GetBushou()->HasSkill(kSkillNavy) ? s * 6 / 5 : s / 2;
}
void Face(CWarButai* u, const CWarButai* towards) {
  if (u && towards) u->SetFacingFromMove(u->GetPos().x, u->GetPos().y, towards->GetPos().x, towards->GetPos().y);
}

}  // namespace

int MeleeDefenceBonus(int t, int s) { return IsClass(t) && IsClass(s) ? kMeleeDefence[t][s] : 0; }
int MeleeAttackBonus(int t, int s) { return IsClass(t) && IsClass(s) ? kMeleeAttack[t][s] : 0; }

int GetCombatClass(const CWarButai* u) { return u && u->HasBushou() ? u->GetEffectiveHeika() : -1; }

// A percentage, where 100 leaves a loss unchanged. A cell off the map, or no map at all, counts as
// 100.
int GetDamageRate(int x, int y, const CWarButai* unit) {
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map || !CWarMapPos(x, y).IsValid()) return 100;
  return map->GetCell(x, y)->GetDamageFactor(unit);
}

// ---- the player's attack ----

bool CWarYasenKougekiCommand::Check(int) {
  // The cell must still be in the unit's target set and hold an enemy at this moment, since the
  // unit there may have changed after the set was built.
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return false;
  const CWarMapPos t = m_unit->GetTargetPos();
  if (!t.IsValid() || !m_unit->GetTargetSet().ContainsPos(t.x, t.y)) return false;
  const CWarButai* v = war->GetButaiAt(t.x, t.y);
  return v && CWarManager::AreEnemies(m_unit, v);
}

void CWarYasenKougekiCommand::Run() {
  CWarManager* war = GetWarManager();
  if (m_state == kStart) m_state = kAskKind;
  if (m_state == kAskKind) {
    // The panels of the click on the enemy would stay over the attack dialog.
    fieldview::SetHoverInfo(false);
    fieldview::HideHoverPanels();
    const CWarMapPos t = m_unit->GetTargetPos();
    m_target = war ? war->GetButaiAt(t.x, t.y) : nullptr;
    // The reach is cleared and redrawn before the dialog opens; when the player backs out it has
    // to be built again, as is done below.
    m_unit->ClearReachSet();
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
    const int r = fieldview::ChooseAttackKind(m_unit);
    // Answers 100 to 105 stand for the six kinds counted from kFieldMelee, so 102 gives kFirstKind
    // + 2 and then kFieldMelee + 2. Anything else is taken as backing out.
    if (r >= 100 && r <= 105) {
      m_state = kFirstKind + (r - 100);
    } else {
      fieldview::SetHoverInfo(true);
      m_unit->UpdateReachSet();
      fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
      m_state = 2;
    }
  }
  if (m_state >= kFirstKind && m_state <= kLastKind) {
    const int kind = kFieldMelee + (m_state - kFirstKind);
    // Set before the child takes over, so that this task resumes at kAfterAttack. If no child is
    // made, the same step falls through to it at once.
    m_state = kAfterAttack;
    CWarCommand* child = kind == kFieldMelee ? new CWarYasenChokusetsuCommand(this, m_unit, 0)
                                             : MakeWarCommand(kWarBattleField, kind, this, m_unit, 0);
    if (child) {
      SetNext(child, 1);
      return;
    }
  }
  if (m_state == kAfterAttack) {
    // The acted mark tells whether the attack really took place. Without it the unit keeps its
    // mobility and its sets, and the memory of the last attack is wiped.
    if (m_unit->HasActed()) {
      SetLastAttack(m_unit, m_target);
      m_unit->SetMobility(0);
      m_unit->ClearReachSet();
      m_unit->ClearTargetSet();
    } else {
      SetLastAttack(nullptr, nullptr);
    }
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's attack ----

void CWarYasenAutoKougekiCommand::ChooseNextKind() {
  CWarManager* war = GetWarManager();
  const CWarMapPos t = m_unit->GetTargetPos();
  // Looked up before the attack, because afterwards the target may no longer stand on the cell and
  // SetLastAttack still needs it.
  m_target = war && t.IsValid() ? war->GetButaiAt(t.x, t.y) : nullptr;
  const CBushou* b = ButaiOfficerOrNone(m_unit);
  const int bravery = b->GetBravery();
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapPos p = m_unit->GetPos();
  const int c = map && p.IsValid() ? map->GetCell(p.x, p.y)->GetObjectiveIndex() : -1;
  if (m_try < 0 || m_try > 7) m_try = 0;
  const int* seq = nullptr;
  // A weak defender on an objective, with more intelligence than war, holds its cell six times in
  // ten. The rolls are made again at each call while m_try keeps counting, so successive tries may
  // read different lists.
  if (!m_unit->IsAttacker() && b->GetSoldiers() <= 3000 && b->GetWar() < b->GetIntelligence() && c != -1 &&
      RandomPercent(60))
    seq = kHold;
  else if (bravery < 5 && RandomPercent(95))
    seq = kMissilesFirst;
  else
    seq = kChargeFirst;
  // With the charge list, tries 0 to 5 go from charge to melee, and try 6 reads kStop and ends the
  // command.
  const int kind = seq[m_try++];
  m_state = kind == kStop ? 2 : kFirstKind + (kind - kFieldMelee);
}

void CWarYasenAutoKougekiCommand::Run() {
  // A kind that yields no child is followed by the next one within the same step. The last two
  // slots of each list are kStop, so a walk ends well inside 16 rounds.
  for (int guard = 0; guard < 16; ++guard) {
    if (m_state == kStart) m_state = kChooseKind;
    if (m_state == kChooseKind) ChooseNextKind();
    if (m_state >= kFirstKind && m_state <= kLastKind) {
      const int kind = kFieldMelee + (m_state - kFirstKind);
      m_state = kAfterAttack;
      CWarCommand* child = kind == kFieldMelee
                               ? new CWarYasenAutoChokusetsuCommand(this, m_unit)
                               : MakeWarCommand(kWarBattleField, kind, this, m_unit, kYasenAutoForm);
      // A variant with nothing to do is dropped at its start; this step
      // then runs again at once in kAfterAttack.
      if (child) {
        SetNext(child, 1);
        return;
      }
    }
    if (m_state == kAfterAttack) {
      if (m_unit && m_unit->HasActed())
        SetLastAttack(m_unit, m_target);
      else
        SetLastAttack(nullptr, nullptr);
      // A unit beaten by the counter is no longer active and may lack the acted mark, so both are
      // tested; otherwise the loop would choose another attack for a lost unit.
      if (!m_unit->IsActive() || m_unit->HasActed()) {
        m_unit->SetMobility(0);
        m_unit->ClearReachSet();
        m_unit->ClearTargetSet();
        m_state = 2;
      } else {
        m_state = kChooseKind;
        continue;
      }
    }
    if (m_state <= 2) {
      SetNext(GetParent(), 0);
      return;
    }
  }
  SetNext(GetParent(), 0);
}

// ---- the melee strike ----

CWarButai* CWarYasenChokusetsuCommand::Target() const {
  // Reads whoever stands on the target cell now, or null, so Run must cope with an empty cell.
  CWarManager* war = GetWarManager();
  const CWarMapPos t = m_unit ? m_unit->GetTargetPos() : CWarMapPos();
  return war && t.IsValid() ? war->GetButaiAt(t.x, t.y) : nullptr;
}

bool CWarYasenChokusetsuCommand::Check(int) {
  // The distance is tested besides the target set because a set may hold cells two steps away, as
  // the computer's does for heika 4, while a melee needs neighbours.
  if (!m_unit) return false;
  const CWarMapPos t = m_unit->GetTargetPos();
  // No side and no unit test: the step ends at once without a unit there.
  return t.IsValid() && m_unit->GetTargetSet().ContainsPos(t.x, t.y) && m_unit->GetPos().Distance(t) == 1;
}

// With a drill of 48, war 80 and a bonus of 20 this gives 48 * 180 / 40 + 1 = 217. The added 1
// keeps an untrained or officerless unit above zero.
int CWarYasenChokusetsuCommand::GetDefenceStrength(const CWarButai* t, const CWarButai* a) {
  const long long v = Drill(t) * (MeleeDefenceBonus(GetCombatClass(t), GetCombatClass(a)) + 2 * War(t)) / 40 + 1;
  return static_cast<int>(v);
}

int CWarYasenChokusetsuCommand::GetAttackStrength(const CWarButai* t, const CWarButai* a) {
  const long long v = Drill(a) * (MeleeAttackBonus(GetCombatClass(t), GetCombatClass(a)) + 2 * War(a)) / 40;
  // A strike out of ambush counts exactly double, since 2 * v + 2 is twice v + 1.
  return static_cast<int>(a && a->IsAmbushing() ? 2 * v + 2 : v + 1);
}

void CWarYasenChokusetsuCommand::ComputeDamage(const CWarButai* a, const CWarButai* t, int n) {
  // The water penalty may halve a strength of 1 to 0; when both sides fall
  // to 0 they are even, so that the share below never divides by zero.
  const long long st = OnWater(GetDefenceStrength(t, a), t);
  const long long sa = OnWater(GetAttackStrength(t, a), a);
  // d is the struck unit's share of the joint strength in percent, and the losses follow the
  // squares of the two shares. Strengths of 100 against 300 give d = 25; with h = 1600 the struck
  // unit loses 1600 * 5625 / 6250 = 1440 and the striker 160, before the later adjustments.
  long long d = sa + st > 0 ? 100 * st / (sa + st) : 50;
  if (d == 0) d = 1;
  const long long dd = d * d + (100 - d) * (100 - d);
  long long h = static_cast<long long>(Soldiers(a) + Soldiers(t)) * (RandomInt(4) + 8) / 100;
  if (h < 1) h = 1;
  long long x = h * (100 - d) * (100 - d) / dd;
  const int r = RandomInt(War(a)) + 1;
  if (x > Soldiers(a)) x = r;
  // Each unit beyond the first adds half the base loss: one leaves 1440 as it is, three make it
  // 2880.
  x = x * (n + 1) / 2;
  x = x * GetDamageRate(t->GetPos().x, t->GetPos().y, t) / 100;
  // The floor of 1 comes before the cap, so a blow costs at least one soldier but not more than
  // the unit has.
  if (x == 0) x = 1;
  if (x > Soldiers(t)) x = Soldiers(t);
  m_damage = static_cast<int>(x);
  // The counter is worked out here from the soldiers both sides have before the strike, so the
  // strike's losses do not weaken it.
  long long y = h * d * d / dd;
  const int s = RandomInt(War(t)) + 1;
  if (y > Soldiers(t)) y = s;
  y = y * GetDamageRate(a->GetPos().x, a->GetPos().y, a) / 100;
  // A confused unit strikes back with a third of its force.
  if (t->IsConfused()) y /= 3;
  if (y == 0) y = 1;
  if (y > Soldiers(a)) y = Soldiers(a);
  m_counter = static_cast<int>(y);
}

void CWarYasenChokusetsuCommand::BeginStrike() {
  CWarButai* a = m_unit;
  CWarButai* t = m_struck;
  fieldview::ScrollToButai(a);
  Face(t, a);
  int n = 1;
  m_participants.RemoveAll();
  // A single strike, or one by a confused unit, gets no help. Nor does one against an ally or
  // against a peerless officer who is not confused. In the last case the neighbours are counted
  // only to decide whether he speaks.
  if (m_single || a->IsConfused()) {
    m_participants.AddTail(a);
    Face(a, t);
  } else if ((ButaiOfficerOrNone(t)->HasSkill(kSkillPeerless) && !t->IsConfused()) || m_allyTarget) {
    m_participants.AddTail(a);
    Face(a, t);
    CWarButaiList around(50);
    if (CollectEnemiesAround(around, t, true) > 1 && !m_allyTarget)
      ShowBushouSpeech(ButaiOfficerOrNone(t), FormatWorldMessage(20172, {ButaiOfficerOrNone(t), ButaiOfficerOrNone(a)}));
  } else {
    // The list takes in the units hostile to the target that stand around it, and their number
    // scales the damage.
    n = CollectEnemiesAround(m_participants, t, true);
    CBushou* friendOf = NoneBushou();
    int best = 0;
    for (CGameObject* o : m_participants) {
      CWarButai* p = static_cast<CWarButai*>(o);
      Face(p, t);
      if (p == a) continue;
      // The friend is the one who holds the striker dearest: two players'
      // officers each keep their own regard for the other.
      const int i = ButaiOfficerOrNone(p)->GetIntimacy(ButaiOfficerOrNone(a));
      // A tie keeps the first officer found, and with no regard above 0 the friend remains the
      // none officer.
      if (i > best) best = i, friendOf = ButaiOfficerOrNone(p);
    }
    if (n < 1) n = 1;  // the striker stands apart: it still strikes alone
    // The highest regard is itself the percent chance of the exchange, which is played only for a
    // player's officer.
    if (n > 1 && RandomPercent(best) && ButaiOfficerOrNone(a)->IsPlayer()) {
      ShowBushouSpeech(ButaiOfficerOrNone(a), FormatWorldMessage(20166, {ButaiOfficerOrNone(a), friendOf, ButaiOfficerOrNone(t)}));
      ShowBushouSpeech(friendOf, FormatWorldMessage(20169, {friendOf, ButaiOfficerOrNone(a), ButaiOfficerOrNone(t)}));
    }
  }
  // Must come before the ambush mark is cleared below, because GetAttackStrength reads the mark to
  // double the blow.
  ComputeDamage(a, t, n);
  a->ClearReachSet();
  a->ClearTargetSet();
  a->ClearPath();
  if (a->IsAmbushing()) {
    PlayBattleSE(kSoundAmbushStrike);
    a->ClearMark(kMarkAmbush);
  } else {
    PlayBattleSE(war_cue::kSoundStrike);
  }
  fieldview::PlayGroupStrike(m_participants, a, t);
}

void CWarYasenChokusetsuCommand::ApplyStrike() {
  CWarButai* a = m_unit;
  CWarButai* t = m_struck;
  CBushou* tb = ButaiOfficerOrNone(t);
  // The percentage of the losses that become wounded: training 80 gives 48, plus a roll that
  // widens with charisma. At 50, a loss of 1000 adds 500 wounded.
  const int w = 40 + tb->GetTraining() / 10 + RandomInt(tb->GetCharisma() / 10 + 1);
  int k = m_damage;
  // Confusion makes the loss half as large again, 1000 becoming 1500, so it has to be capped at
  // the unit's soldiers once more.
  if (t->IsConfused()) k = std::min(k * 3 / 2, Soldiers(t));
  // Totalled before LoseHeishi and written after it, so the final count does not depend on what
  // that call does to the wounded.
  const int wounded = t->GetWounded() + k * w / 100;
  fieldview::ShowDamage(t, -k);
  for (CGameObject* o : m_participants)
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, static_cast<CWarButai*>(o));
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  t->LoseHeishi(a, k, true);
  t->SetWounded(wounded);
  if (Soldiers(t) < 1) {
    // A destroyed unit strikes no counter. A single strike ends here in either case and skips
    // Conclude, so it neither raises buryoku nor marks the unit as acted.
    DefeatButai(a, t, NoneToshi(), 1, 0, 1, 0);
    m_state = m_single ? 2 : kConclude;
    return;
  }
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  m_state = m_single ? 2 : kCounter;
}

void CWarYasenChokusetsuCommand::BeginCounter() {
  fieldview::PlayStrike(m_struck, m_unit);
  PlayBattleSE(war_cue::kSoundStrike);
}

void CWarYasenChokusetsuCommand::ApplyCounter() {
  CWarButai* a = m_unit;
  CWarButai* t = m_struck;
  CBushou* ab = ButaiOfficerOrNone(a);
  const int w = 40 + ab->GetTraining() / 10 + RandomInt(ab->GetCharisma() / 10 + 1);
  const int c = m_counter;
  fieldview::ShowDamage(a, -c);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, a);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  const int before = a->GetWounded();
  a->LoseHeishi(t, c, true);
  a->SetWounded(before + c * w / 100);
  if (Soldiers(a) < 1) {
    DefeatButai(t, a, NoneToshi(), 1, 0, 1, 0);
    // Goes past Conclude: a beaten striker gains nothing and is not marked as acted.
    m_state = kSpeak;
    return;
  }
  // The striker falls into confusion when the soldiers it has left are at most one and a half
  // times what the counter cost: after losing 1000, with 1500 or fewer remaining. A confused
  // defender cannot cause this.
  if (!t->IsConfused() && Soldiers(a) <= c * 3 / 2) {
    a->SetMark(kMarkConfused);
    ShowMessage(FormatWorldMessage(20004, {ab, ButaiOfficerOrNone(t)}), war_cue::kWaitNotice);
  }
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, a);
  m_state = kConclude;
}

void CWarYasenChokusetsuCommand::Conclude() {
  RaiseBuryoku(ButaiOfficerOrNone(m_unit), 1, 0);
  // A strike on an ally does not set the acted mark.
  if (!m_allyTarget) m_unit->SetMark(kMarkActed);
}

void CWarYasenChokusetsuCommand::SpeakAfterAllyStrike() {
  if (!m_allyTarget) return;
  // If the counter destroyed the striker, the struck officer speaks in its place.
  CBushou* speaker = m_unit->IsActive() ? ButaiOfficerOrNone(m_unit) : ButaiOfficerOrNone(m_struck);
  ShowBushouSpeech(speaker, FormatWorldMessage(20038, {speaker}));
}

void CWarYasenChokusetsuCommand::Run() {
  if (m_state == kStart) m_state = kFindTarget;
  if (m_state == kFindTarget) {
    m_struck = Target();
    if (!m_struck || !m_unit) {
      SetNext(GetParent(), 0);
      return;
    }
    // Settled once, before the blow, because the units' state may change by the time Conclude and
    // the closing words need it.
    m_allyTarget = CWarManager::AreAllies(m_unit, m_struck) ? 1 : 0;
    m_state = kStrike;
  }
  if (m_state == kStrike) {
    BeginStrike();
    m_state = kStrikePlaying;
  }
  if (m_state == kStrikePlaying) {
    // Polled once per step; the result is applied only after the motion has ended, in a step of
    // its own.
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kApplyStrike;
    return;
  }
  // The strike's result and the counter's each take a step of their own: the
  // view draws the losses before the next blow begins.
  if (m_state == kApplyStrike) {
    ApplyStrike();
    // ApplyStrike chooses the next state itself. A value of 2 falls through to the end of this
    // method, so a single strike returns to its parent in the same step.
    if (m_state > 2) return;
  }
  if (m_state == kCounter) {
    BeginCounter();
    m_state = kCounterPlaying;
  }
  if (m_state == kCounterPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kApplyCounter;
    return;
  }
  if (m_state == kApplyCounter) {
    ApplyCounter();
    if (m_state > 2) return;
  }
  if (m_state == kConclude) {
    Conclude();
    m_state = kSpeak;
  }
  if (m_state == kSpeak) {
    SpeakAfterAllyStrike();
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's melee ----

bool CWarYasenAutoChokusetsuCommand::Start() {
  if (!CWarCommand::Start() || !m_unit) return false;
  const int reach = m_unit->GetHeika() == 4 ? 2 : 1;
  // The set is rebuilt from where the unit stands now and copied, so Run works on these cells.
  // With none in reach the command refuses to start.
  m_unit->UpdateTargetSet(reach, kTargetEnemy);
  m_unit->CopyTargetSet(m_cells);
  return m_cells.GetCount() > 0;
}

void CWarYasenAutoChokusetsuCommand::Run() {
  if (m_state == kStart) {
    // Set before the strike is handed over, so that on return this task goes straight back to its
    // parent and strikes only once.
    m_state = 2;
    CWarButaiList units(50);
    if (CollectUnitsOnCells(m_cells, units) > 0) {
      // The unit its standing order or a provocation binds it to, even when
      // it is not among those in reach: the strike then drops at its start.
      CWarButai* target = m_unit->GetOrderUnit();
      if (!target) target = FewestSoldiers(units);
      // The strike finds its victim through the unit's target position, so this must be set before
      // the child is started.
      m_unit->SetTargetPos(target->GetPos().x, target->GetPos().y);
      // A target out of reach drops the strike at its start.
      SetNext(new CWarYasenChokusetsuCommand(this, m_unit, 0), 1);
      return;
    }
  }
  SetNext(GetParent(), 0);
}
