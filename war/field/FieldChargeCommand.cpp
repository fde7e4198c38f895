// The charge of the field battle and the computer's choice of its target.
#include "war/field/FieldChargeCommand.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldAttackSupport.h"
#include "war/field/FieldCommandView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/WarYasenIdouCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

using namespace fieldattack;

namespace fieldcharge {

// Plays a charge as a state machine and decides for the computer whether and whom to charge. Run
// keeps its step in m_state and falls through to later steps until an animation or a pushed child
// command makes it wait; the state moves on before a child is pushed, so the return lands on the
// right step. BeginBout works out damage, counter and push chance together; ApplyHit and
// ApplyCounter spend them and count m_bouts down. Traps and hidden ambushers follow after the last
// bout.
constexpr int kSoundCharge = 19;
constexpr int kPushedBackSpeech = 20011;
constexpr int kConfusedMessage = 20004;
constexpr int kAmbushSpeech = 20157;
constexpr int kAmbushedSpeech = 20158;
constexpr int kTogetherSpeech = 20166;
constexpr int kTogetherAnswer = 20169;
constexpr int kPeerlessSpeech = 20172;
// Percent of a second push-back roll, so a target can still be pushed when m_pushChance is 0.
constexpr int kPushBackFloor = 5;

// ((soldiers / 200 + (training + 20) x (morale + 20) / 100) / 2): the part
// of a charge strength that comes from the unit's numbers and spirit.
long long Drive(const CWarButai* u) { return (Soldiers(u) / 200 + (Training(u) + 20) * (Morale(u) + 20) / 100) / 2; }
// On water the navy gains a fifth and any other unit halves; never below 1,
// so that the share of the two strengths is always defined.
long long OnWater(long long s, const CWarButai* u) {
  // A strength of 100 becomes 120 with the navy skill and 50 without it.
  if (u && u->IsOnWater()) s = HasSkill(u, kSkillNavy) ? s * 6 / 5 : s / 2;
  return std::max(s, 1LL);
}
CWarMapCell* CellOf(const CWarButai* u) {
  CWarYasenMap* map = GetWarYasenMap();
  return map && u && u->GetPos().IsValid() ? map->GetCell(u->GetPos().x, u->GetPos().y) : nullptr;
}
bool IsFitCharger(const CWarButai* u) {
  const int k = Heika(u);
  return k == kHorse || k == kHeavyHorse || k == kElephant || HasSkill(u, kSkillCharge);
}
void Refresh(CWarButai* u) { fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, u); }

}  // namespace fieldcharge

using namespace fieldcharge;

// An empty target cell passes here as long as it is in the target set and one step away; Run looks
// again and ends the command if nobody stands there.
bool CWarYasenTotsugekiCommand::Check(int) {
  if (!m_unit || !m_unit->HasBushou()) return false;
  const CWarMapPos t = m_unit->GetTargetPos();
  if (!t.IsValid() || !m_unit->GetTargetSet().ContainsPos(t.x, t.y)) return false;
  if (m_unit->GetPos().Distance(t) != 1) return false;
  const CWarButai* v = UnitAt(t);
  if (v && !CWarManager::AreEnemies(m_unit, v)) return false;
  return IsFitCharger(m_unit);
}

// The closing + 1 keeps the strength above zero even for a unit without an officer, whose values
// all read 0.
int CWarYasenTotsugekiCommand::GetDefenceStrength(const CWarButai* t, const CWarButai* a) {
  const long long v = Drive(t) * (MeleeDefenceBonus(GetCombatClass(t), GetCombatClass(a)) + 2 * War(t)) / 40 + 1;
  return static_cast<int>(v);
}

// An ambushing charger gets exactly double: with v = 30 it has 62 instead of 31.
int CWarYasenTotsugekiCommand::GetAttackStrength(const CWarButai* t, const CWarButai* a) {
  const long long v = Drive(a) * (MeleeAttackBonus(GetCombatClass(t), GetCombatClass(a)) + 2 * War(a)) / 40;
  return static_cast<int>(a && a->IsAmbushing() ? 2 * v + 2 : v + 1);
}

// Turns the two strengths into a share d of 100 for the target and squares both shares, so a small
// edge grows. With d = 25, e is 5625 and f 6250: the target takes 90% of the loss pool m, the
// charger 10%, and the push chance is 50. Expects both units to be present.
void CWarYasenTotsugekiCommand::ComputeDamage(const CWarButai* a, const CWarButai* t, int n) {
  const long long st = OnWater(GetDefenceStrength(t, a), t);
  const long long sa = OnWater(GetAttackStrength(t, a), a);
  long long d = 100 * st / (st + sa * (RandomInt(3) + 8) / 10);
  if (d == 0) d = 1;
  const long long e = (100 - d) * (100 - d);
  const long long f = d * d + e;
  // Positive once the charger's squared share exceeds 40% of the total. Equal strengths (d = 50)
  // give 10. An objective under the target then takes off a seventh of its durability, 70 points
  // costing 10.
  long long push = (e - f * 4 / 10) * 100 / f;
  if (const CWarMapCell* c = CellOf(t); c && c->GetObjectiveIndex() >= 0)
    if (const CWarObjective* o = GetWarYasenMap()->GetObjective(c->GetObjectiveIndex())) push -= o->GetDurability() / 7;
  m_pushChance = static_cast<int>(std::max(push, 0LL));
  long long m = static_cast<long long>(Soldiers(t) + Soldiers(a)) * (RandomInt(4) + 10) / 100;
  if (m < 1) m = 1;
  long long x = m * e / f;
  const int r = RandomInt(War(a)) + 1;
  // Losses dealt may not exceed the charger's own soldiers; above that a small war-based draw
  // replaces them, not the cap itself.
  if (x > Soldiers(a)) x = r;
  // Units striking together add half a share apiece: one gives x, two 1.5x, three 2x. The counter
  // below has no such factor.
  x = x * (n + 1) / 2;
  x = x * GetDamageRate(t->GetPos().x, t->GetPos().y, t) / 100;
  // Raised to 1 before the cap, so a strike costs at least one soldier but never more than the
  // target has.
  if (x == 0) x = 1;
  if (x > Soldiers(t)) x = Soldiers(t);
  m_damage = static_cast<int>(x);
  long long y = m * d * d / f;
  const int s = RandomInt(War(t)) + 1;
  if (y > Soldiers(t)) y = s;
  y = y * GetDamageRate(a->GetPos().x, a->GetPos().y, a) / 100;
  if (y == 0) y = 1;
  if (y > Soldiers(a)) y = Soldiers(a);
  m_counter = static_cast<int>(y);
}

// Strikes and counters use up one apiece, so 5 means strike, counter, strike, counter, strike. An
// odd number ends on the charger's strike. A draw of 4 for heavy horse in rain leaves 1: a single
// strike with no counter.
void CWarYasenTotsugekiCommand::DrawBouts() {
  m_bouts = RandomInt(3) + 4;
  const int k = Heika(m_unit);
  if (k == kRattan || k == kHorse) ++m_bouts;
  if (k == kHeavyHorse || k == kElephant) --m_bouts;
  const int w = Weather();
  if (w == kWeatherRain || w == kWeatherHeavyRain || w == kWeatherSnow) m_bouts -= 2;
}

// Gathers who strikes, then computes the whole exchange from the soldiers present now, so the
// counter is already fixed before the strike's losses are taken. The speeches belong to the first
// bout.
void CWarYasenTotsugekiCommand::BeginBout() {
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  ++m_bout;
  fieldview::ScrollToButai(a);
  Face(t, a);
  int n = 1;
  // Against a peerless target that is not confused the charger strikes alone: n stays 1 and
  // neighbours are counted just for the speech.
  if (!HasSkill(t, kSkillPeerless) || t->IsConfused()) {
    n = CollectEnemiesAround(m_participants, t, true);
    CBushou* friendOf = NoneBushou();
    // Finds the neighbour the charger's officer is closest to; that intimacy is also the percent
    // chance of the shared speech.
    int best = 0;
    for (CGameObject* o : m_participants) {
      auto* p = static_cast<CWarButai*>(o);
      Face(p, t);
      if (p == a) continue;
      const int i = OfficerOf(a)->GetIntimacy(OfficerOf(p));
      if (i > best) best = i, friendOf = OfficerOf(p);
    }
    if (n > 1 && RandomPercent(best) && m_bout == 1 && OfficerOf(a)->IsPlayer()) {
      ShowBushouSpeech(OfficerOf(a), FormatWorldMessage(kTogetherSpeech, {OfficerOf(a), friendOf, OfficerOf(t)}));
      ShowBushouSpeech(friendOf, FormatWorldMessage(kTogetherAnswer, {friendOf, OfficerOf(a), OfficerOf(t)}));
    }
    if (n < 1) n = 1;  // a confused charger stands apart: it still strikes alone
  } else {
    m_participants.RemoveAll();
    m_participants.AddTail(a);
    Face(a, t);
    CWarButaiList around(50);
    if (m_bout == 1 && CollectEnemiesAround(around, t, true) > 1)
      ShowBushouSpeech(OfficerOf(t), FormatWorldMessage(kPeerlessSpeech, {OfficerOf(t), OfficerOf(a)}));
  }
  ComputeDamage(a, t, n);
  a->ClearReachSet();
  a->ClearTargetSet();
  a->ClearPath();
  GetFieldView()->PlayCharge(m_participants, a, t);
  PlayBattleSE(kSoundCharge);
}

void CWarYasenTotsugekiCommand::ApplyHit() {
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  // Percent of the losses that become wounded: training 80 gives 48 plus the charisma draw. The +
  // 1 keeps the draw's range from being 0.
  const int w = 40 + Training(t) / 10 + RandomInt(Charisma(t) / 10 + 1);
  int k = m_damage;
  if (t->IsConfused()) k = std::min(k * 3 / 2, Soldiers(t));
  // Read before LoseHeishi, so the new wounded are added to the count from before this strike. 300
  // lost at 50% adds 150.
  const int before = t->GetWounded();
  fieldview::ShowDamage(t, -k);
  for (CGameObject* o : m_participants) Refresh(static_cast<CWarButai*>(o));
  Refresh(t);
  t->LoseHeishi(a, k, true);
  t->SetWounded(before + static_cast<int>(static_cast<long long>(k) * w / 100));
  if (Soldiers(t) < 1) {
    DefeatAndAdvance(a, t);
    // The countdown just below then reaches 0 and the charge concludes, leaving no counter from a
    // beaten target.
    m_bouts = 1;
  }
  if (--m_bouts < 1) {
    m_state = kConclude;
    return;
  }
  Refresh(t);
  m_state = kCounter;
}

void CWarYasenTotsugekiCommand::BeginCounter() {
  fieldview::PlayStrike(m_target, m_unit);
  PlayBattleSE(war_cue::kSoundStrike);
}

bool CWarYasenTotsugekiCommand::TryPushBack() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  const CWarMapPos from = t->GetPos(), was = a->GetPos();
  // The target's cell mirrored away from the charger: charger at (4,5) and target at (5,5) give
  // (6,5). A cell off the map, a peak, a fire or another unit there stops the push.
  const CWarMapPos behind(2 * from.x - was.x, 2 * from.y - was.y);
  if (!war || !map || !behind.IsValid()) return false;
  const CWarMapCell* c = map->GetCell(behind.x, behind.y);
  if (!c || c->GetTerrain() == kTerrainPeak || c->IsBurning() || war->IsButaiAt(behind.x, behind.y)) return false;
  if (!RandomPercent(m_pushChance) && !RandomPercent(kPushBackFloor)) return false;
  ShowBushouSpeech(OfficerOf(t), FormatWorldMessage(kPushedBackSpeech, {OfficerOf(t), OfficerOf(a)}));
  // Collects what both units saw before and after the move, so the redraw covers cells that drop
  // out of sight as well as new ones.
  CWarMapNodeList cells(kWarMapCells);
  a->CopySightSet(cells);
  CWarMapNodeList more(kWarMapCells);
  t->CopySightSet(more);
  cells.SetUnion(more);
  // The target moves first, which frees its cell for the charger to follow into.
  t->SetPos(behind.x, behind.y);
  a->SetPos(from.x, from.y);
  map->UpdateSideSight(0);
  map->UpdateSideSight(3);
  a->UpdateSightSet();
  t->UpdateSightSet();
  a->CopySightSet(more);
  cells.SetUnion(more);
  t->CopySightSet(more);
  cells.SetUnion(more);
  fieldview::UpdateView(fieldview::kUpdateArea, &cells, nullptr);
  return true;
}

void CWarYasenTotsugekiCommand::ApplyCounter() {
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  const int w = 40 + Training(a) / 10 + RandomInt(Charisma(a) / 10 + 1);
  const int c = m_counter;
  fieldview::ShowDamage(a, -c);
  Refresh(a);
  Refresh(t);
  const int before = a->GetWounded();
  a->LoseHeishi(t, c, true);
  a->SetWounded(before + static_cast<int>(static_cast<long long>(c) * w / 100));
  if (Soldiers(a) < 1) {
    DefeatAndAdvance(t, a);
    // A beaten charger skips Conclude, the traps and the ambushers; Run ends at once on a state of
    // 2 or less.
    m_state = 2;
    return;
  }
  // A successful push ends the charge: the countdown at the end turns this 1 into 0.
  if (Soldiers(t) > 0 && TryPushBack()) m_bouts = 1;
  // The charger loses heart when what is left is at most one and a half times this counter: after
  // losing 300 it is confused at 450 soldiers or fewer.
  if (!t->IsConfused() && Soldiers(a) <= c * 3 / 2) {
    a->SetMark(kMarkConfused);
    m_bouts = 1;
    ShowMessage(FormatWorldMessage(kConfusedMessage, {OfficerOf(a), OfficerOf(t)}), war_cue::kWaitNotice);
  }
  Refresh(a);
  m_state = --m_bouts >= 1 ? kNextBout : kConclude;
}

void CWarYasenTotsugekiCommand::DefeatAndAdvance(CWarButai* victor, CWarButai* loser) {
  // Taken before the defeat is carried out, while the loser's position still holds. A winning
  // target does not advance.
  const CWarMapPos cell = victor == m_unit ? loser->GetPos() : CWarMapPos();
  DefeatButai(victor, loser, NoneToshi(), 1, 0, 1, 0);
  CWarManager* war = GetWarManager();
  if (!cell.IsValid() || !war || !m_unit->IsActive() || war->IsButaiAt(cell.x, cell.y)) return;
  CWarMapNodeList cells(kWarMapCells), after(kWarMapCells);
  m_unit->CopySightSet(cells);
  m_unit->SetPos(cell.x, cell.y);
  if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateButaiSideSight(m_unit);
  m_unit->UpdateSightSet();
  m_unit->CopySightSet(after);
  cells.SetUnion(after);
  fieldview::UpdateView(fieldview::kUpdateArea, &cells, nullptr);
  fieldview::UpdateView(fieldview::kUpdateFire, nullptr, nullptr);
}

// The ambush mark must go before the ambusher search, or the charger, standing beside the target,
// could be gathered as an ambusher itself.
void CWarYasenTotsugekiCommand::Conclude() {
  RaiseBuryoku(OfficerOf(m_unit), 1, 0);
  m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
}

// On true a trap check has been pushed, and the caller must return at once so that it can run.
bool CWarYasenTotsugekiCommand::CheckTrapUnder(CWarButai* u) {
  if (!u || !u->IsActive() || !u->IsAttacker()) return false;
  const CWarMapCell* c = CellOf(u);
  if (!c || c->GetTrapFlags() == 0) return false;
  SetNext(new CWarYasenTrapCheckProcess(this, u), 1);
  return true;
}

int CWarYasenTotsugekiCommand::CollectAmbushers(CWarButai* victim) {
  m_ambushers.RemoveAll();
  if (!victim || !victim->IsActive()) return 0;
  CWarButaiList around(50);
  CollectEnemiesAround(around, victim, true);
  for (CGameObject* o : around)
    if (static_cast<CWarButai*>(o)->IsAmbushing()) m_ambushers.AddTail(o);
  return m_ambushers.GetCount();
}

// Takes one ambusher off the list and pushes its strike; Run comes back here for the next. False
// means nothing was pushed.
bool CWarYasenTotsugekiCommand::SpringAmbusher(CWarButai* victim) {
  if (!victim || !victim->IsActive() || m_ambushers.IsEmpty()) return false;
  auto* r = static_cast<CWarButai*>(m_ambushers.RemoveHead());
  ShowBushouSpeech(OfficerOf(r), FormatWorldMessage(kAmbushSpeech, {OfficerOf(r), OfficerOf(victim)}));
  if (CWarYasenMap* map = GetWarYasenMap()) map->SetSightValue(victim->GetArmyKind(), r->GetPos().x, r->GetPos().y, 0);
  r->SetTargetPos(victim->GetPos().x, victim->GetPos().y);
  r->UpdateTargetSet(r->GetAttackRange(), kTargetEnemy);
  // One strike from hiding, with the ambush bonus; it leaves the ambush.
  SetNext(new CWarYasenChokusetsuCommand(this, r, 1), 1);
  return true;
}

void CWarYasenTotsugekiCommand::SpeakAfterAmbush(CWarButai* victim) {
  if (victim && victim->IsActive())
    ShowBushouSpeech(OfficerOf(victim), FormatWorldMessage(kAmbushedSpeech, {OfficerOf(victim)}));
}

void CWarYasenTotsugekiCommand::Run() {
  CWarButai* a = m_unit;
  if (m_state == kStart) {
    m_target = UnitAt(a->GetTargetPos());
    // An empty target cell leaves nothing to charge: the unit has not acted.
    if (!m_target || !m_target->HasBushou()) {
      SetNext(GetParent(), 0);
      return;
    }
    NoteFieldAttack(a, 9);
    DrawBouts();
    BeginBout();
    m_state = kBoutPlaying;
  }
  if (m_state == kNextBout) {
    BeginBout();
    m_state = kBoutPlaying;
  }
  if (m_state == kBoutPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    ::StopSE(0);
    m_state = kApplyHit;
  }
  if (m_state == kApplyHit) ApplyHit();
  if (m_state == kCounter) {
    BeginCounter();
    m_state = kCounterPlaying;
  }
  if (m_state == kCounterPlaying) {
    if (!fieldview::IsButaiAnimationDone()) return;
    m_state = kApplyCounter;
  }
  if (m_state == kApplyCounter) {
    ApplyCounter();
    if (m_state == kNextBout) return;  // the next bout at the next step
  }
  if (m_state == kConclude) {
    Conclude();
    m_state = kTrapUnderTarget;
    if (CheckTrapUnder(a)) return;
  }
  if (m_state == kTrapUnderTarget) {
    m_state = kFindChargerAmbushers;
    if (CheckTrapUnder(m_target)) return;
  }
  // Both routes reach the target's ambushers in the end, but the charger's speech is reached only
  // if somebody sprang on it.
  if (m_state == kFindChargerAmbushers) m_state = CollectAmbushers(a) > 0 ? kSpringOnCharger : kFindTargetAmbushers;
  if (m_state == kSpringOnCharger) {
    const bool pushed = SpringAmbusher(a);
    // Judged before the pushed strike has run. If that strike beats the charger, the next call
    // springs nobody and moves on.
    m_state = !m_ambushers.IsEmpty() && a->IsActive() ? kSpringOnCharger : kAfterChargerAmbush;
    if (pushed) return;
    if (m_state == kSpringOnCharger) m_state = kAfterChargerAmbush;  // a victim gone springs nobody
  }
  if (m_state == kAfterChargerAmbush) {
    SpeakAfterAmbush(a);
    m_state = CollectAmbushers(m_target) > 0 ? kSpringOnTarget : 2;
  }
  if (m_state == kFindTargetAmbushers) m_state = CollectAmbushers(m_target) > 0 ? kSpringOnTarget : 2;
  if (m_state == kSpringOnTarget) {
    const bool pushed = SpringAmbusher(m_target);
    m_state = !m_ambushers.IsEmpty() && m_target->IsActive() ? kSpringOnTarget : kAfterTargetAmbush;
    if (pushed) return;
    if (m_state == kSpringOnTarget) m_state = kAfterTargetAmbush;
  }
  if (m_state == kAfterTargetAmbush) {
    SpeakAfterAmbush(m_target);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's charge ----

bool CWarYasenAutoTotsugekiCommand::Start() {
  if (!CWarCommand::Start() || !m_unit) return false;
  m_unit->UpdateTargetSet(m_unit->GetAttackRange(), kTargetEnemy);
  if (m_unit->CopyTargetSet(m_cells) <= 0) return false;
  const CWarMapCell* c = CellOf(m_unit);
  if (c && c->GetObjectiveIndex() >= 0) return false;
  if (War(m_unit) < 70) return false;
  return !RandomPercent(50);
}

void CWarYasenAutoTotsugekiCommand::Run() {
  if (m_state == kStart) {
    // Set before the push, so that the return from the charge goes straight back to the parent
    // instead of charging again.
    m_state = 2;
    CWarButaiList units(50);
    if (CollectUnitsOnCells(m_cells, units) > 0) {
      // An ordered target wins over the weakest one, even if it is not among the units just
      // collected.
      CWarButai* target = m_unit->GetOrderUnit();
      if (!target) target = FewestSoldiers(units);
      m_unit->SetTargetPos(target->GetPos().x, target->GetPos().y);
      // A target two cells away or a unit unfit to charge drops the charge
      // at its start, and the computer's attack tries its next kind.
      SetNext(new CWarYasenTotsugekiCommand(this, m_unit), 1);
      return;
    }
  }
  SetNext(GetParent(), 0);
}
