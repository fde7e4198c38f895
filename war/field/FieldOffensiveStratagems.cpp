// 火計, 混亂, 內訌, 困敵 and 挑撥 in the field battle.
#include "war/field/FieldOffensiveStratagems.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

namespace {

constexpr int kTroopRattan = 1;  // 藤甲兵

// A unit without an officer counts as intelligence 0. The fire chance relies on this: in
// KakeiChance the defender's half of the sum drops out when nobody with an officer stands on the
// cell.
int OfficerIntelligence(const CWarButai* u) {
  const CBushou* b = ButaiOfficer(u);
  return b ? b->GetIntelligence() : 0;
}

// A speech by `speaker` naming `other`; left out without a speaker.
void Speak(CWarProcess* p, CBushou* speaker, int id, CBushou* other = nullptr) {
  if (!IsValidBushou(speaker)) return;
  p->ShowBushouSpeech(speaker, other ? FormatWorldMessage(id, {speaker, other}) : FormatWorldMessage(id, {speaker}));
}

void PlaySound(CWarProcess* p, int sound) { p->PlayBattleSE(sound); }

void Redraw(CWarButai* u) { fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, u); }

void RedrawFire() {
  CWarMapNodeList none(50);
  fieldview::UpdateView(fieldview::kUpdateFire, &none, nullptr);
}

// Shared last step of the plots here that do not use PayConfusion. Kinds 14 to 18 become cost
// indices 0 to 4, so 困敵 (17) reads entry 3, the same index its merit uses. Nothing clamps the
// result; Check has compared the points with the cost beforehand.
void PayAndAct(CWarButai* u, int kind) {
  u->SetStratagemPoints(u->GetStratagemPoints() - GetStratagemCost(kind - 14));
  u->SetMark(kMarkActed);
}

bool IsMarked(const CWarButai* u) { return u->TestMark(kMarkConfused | kMarkHeld | kMarkProvoked); }


int EnemiesInRange(const CWarButai* u, CWarMapNodeList& out) {
  return ComputeStratagemCells(u, GetStratagemRange(u), kTargetEnemy, out);
}

}  // namespace

// ---- chances ----

int ChouhatsuChance(const CWarButai* user, const CWarButai* target) {
  const CBushou* t = ButaiOfficer(target);
  if (!ButaiOfficer(user) || !t) return 0;
  const int ia = OfficerIntelligence(user), it = t->GetIntelligence();
  // The first term rewards intelligence above 50, the second the lead over the target, widened by
  // 3 for each point of calm below 5. User 90 against intelligence 80 and calm 3 gives 40/8 +
  // 2*(90+6-80) = 5 + 32 = 37.
  return std::max(ia - 50, 0) / 8 + 2 * std::max(ia + 3 * std::max(5 - t->GetCalm(), 0) - it, 0);
}

int KontekiChance(const CWarButai* user, const CWarButai* target) {
  const CBushou* t = ButaiOfficer(target);
  if (!ButaiOfficer(user) || !t) return 0;
  const int ia = OfficerIntelligence(user), it = t->GetIntelligence();
  // Low bravery, not calm, opens a target to this plot, at 4 points per step below 5. The doubling
  // comes before the integer division by 3: user 90 against intelligence 80 and bravery 3 gives
  // 40/6 + 2*18/3 = 6 + 12 = 18.
  return std::max(ia - 50, 0) / 6 + 2 * std::max(4 * std::max(5 - t->GetBravery(), 0) + ia - it, 0) / 3;
}

int NaikouChance(const CWarButai* user, const CWarButai* target) {
  const CBushou* t = ButaiOfficer(target);
  if (!ButaiOfficer(user) || !t) return 0;
  const int ia = OfficerIntelligence(user), it = t->GetIntelligence();
  // Same shape as KontekiChance but calm takes the place of bravery. User 95 against intelligence
  // 70 and calm 1 gives 45/6 + 2*(16+25)/3 = 7 + 27 = 34, which is below the 40 the computer asks
  // for.
  return std::max(ia - 50, 0) / 6 + 2 * std::max(4 * std::max(5 - t->GetCalm(), 0) + ia - it, 0) / 3;
}

int KonranChance(const CWarButai* user, const CWarButai* target) {
  return CWarKonranCommand::ConfusionChance(user, target);
}

// Works for an empty cell as well as an occupied one, because fire is aimed at ground. A result of
// 0 stands for a missing war, map or cell, an invalid position, or water with no unit on it.
int KakeiChance(const CWarButai* user, int x, int y) {
  const CWarManager* war = GetWarManager();
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
  if (!war || !c || !CWarMapPos(x, y).IsValid()) return 0;
  const CWarButai* on = war->GetButaiAt(x, y);
  int base = 0, d = 0;
  if (c->IsWater()) {
    // Water itself does not burn; only a unit on it can be set alight, at a fixed base of 30 in
    // place of the terrain's fire chance.
    if (!on) return 0;
    base = 30;
  } else {
    base = c->GetFireChance();
  }
  d = OfficerIntelligence(on);
  // This bonus is added after the weather has halved the rest, so rain does not weaken it. On
  // water in rain, user 90 against a rattan unit of intelligence 60 gives (30+45-30)/2 + 30 = 22 +
  // 30 = 52.
  const int e = (on && on->GetHeika() == kTroopRattan) ? 30 : 3;
  int chance = base + OfficerIntelligence(user) / 2 - d / 2;
  const CWarWeather* sky = war->GetWeather();
  if (sky->IsRain() || sky->IsSnow()) chance /= 2;
  return e + chance;
}

// Called from the failed states only, so a successful plot cannot be turned back. The target needs
// an officer with the skill and must not be confused itself. Target 80 against user 90 gives 80 -
// 45 + 10 = 45 percent.
bool RollCounterPlot(const CWarButai* user, const CWarButai* target) {
  const CBushou* t = ButaiOfficer(target);
  if (!t || !t->HasSkill(kSkillCounterPlot) || target->IsConfused()) return false;
  return RandomPercent(t->GetIntelligence() - OfficerIntelligence(user) / 2 + 10);
}

// ---- shared steps ----

bool CWarYasenPlotCommand::Check(int) {
  // The argument is ignored. An officer is required because the chance formulas return 0 without
  // one.
  return m_unit && m_unit->HasBushou() && m_unit->GetStratagemPoints() >= GetStratagemCost(m_kind - 14);
}

CWarButai* CWarYasenPlotCommand::TargetAtCell() const {
  // The unit is looked up by position on each call and not remembered, so a Run that resumes later
  // sees whoever stands on the cell then, or null.
  CWarManager* war = GetWarManager();
  const CWarMapPos p = m_unit ? m_unit->GetTargetPos() : CWarMapPos();
  return war && p.IsValid() ? war->GetButaiAt(p.x, p.y) : nullptr;
}

// ---- 火計 ----

bool CWarYasenKakeiCommand::Check(int) {
  // On top of the shared test, at least one of the four neighbouring cells must be able to take
  // fire, and heavy rain rules the plot out altogether.
  CWarManager* war = GetWarManager();
  const CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map || !m_unit || war->GetWeather()->IsHeavyRain()) return false;
  bool open = false;
  for (int d = 0; d < 4 && !open; ++d) {
    // Step moves the position itself, so every direction has to start again from the unit's own
    // cell.
    CWarMapPos p = m_unit->GetPos();
    if (!p.IsValid() || !p.Step(d)) continue;
    const CWarMapCell* c = map->GetCell(p.x, p.y);
    if (c->GetTerrain() == kTerrainPeak) continue;
    const CWarButai* on = war->GetButaiAt(p.x, p.y);
    // Water qualifies through a unit on it that is not yet burning, land through the cell not
    // burning yet. This matches KakeiChance, which gives 0 for empty water.
    open = c->IsWater() ? (on && !on->TestMark(kMarkBurning)) : !c->IsBurning();
  }
  return open && CWarYasenPlotCommand::Check(-1);
}

// Each call handles one state and then leaves; there is no loop as in the other plots. State 2
// means finished, and only then does the last line hand control back to the parent.
void CWarYasenKakeiCommand::Run() {
  CWarManager* war = GetWarManager();
  CBushou* user = ButaiOfficer(m_unit);
  const CWarMapPos cell = m_unit->GetTargetPos();
  switch (m_state) {
    case kStart:
      if (!war || !cell.IsValid()) {
        // Without a valid target cell the plot ends here with no points paid and no acted mark.
        m_state = 2;
        break;
      }
      fieldview::ScrollToButai(m_unit);
      m_state = RandomPercent(KakeiChance(m_unit, cell.x, cell.y)) ? kSetFire : kFailed;
      return;
    case kSetFire: {
      war->SetFireAt(cell.x, cell.y);
      RedrawFire();
      PlaySound(this, war_cue::kSoundFire);
      // The victim is remembered in a field because the losses are dealt in a later call. An empty
      // cell leaves it null and goes straight to payment.
      m_victim = war->GetButaiAt(cell.x, cell.y);
      Speak(this, user, 20027);
      if (m_victim) Speak(this, ButaiOfficer(m_victim), 20028, user);
      m_unit->AddMerit(GetStratagemMerit(0));
      RaiseChiryoku(user, 1, 0);
      m_state = m_victim ? kCasualties : kPay;
      // The follow-up state is already set when the trap is sprung, so the next call goes on with
      // the losses or the payment.
      if (const CWarMapCell* c = GetWarYasenMap()->GetCell(cell.x, cell.y); c && c->GetTrapFlags()) {
        SpringTrapAt(cell.x, cell.y);
        return;
      }
      break;
    }
    case kFailed: {
      CWarButai* target = war->GetButaiAt(cell.x, cell.y);
      // The counter needs a unit on the target cell; a failed fire on empty ground merely fails.
      if (target && RollCounterPlot(m_unit, target)) {
        Speak(this, ButaiOfficer(target), 20023, user);
        const CWarMapPos own = m_unit->GetPos();
        war->SetFireAt(own.x, own.y);
        RedrawFire();
        Speak(this, user, 20024, ButaiOfficer(target));
        // The plotter becomes the victim of its own fire, so the casualty state below serves both
        // outcomes. No merit is earned on this path.
        m_victim = m_unit;
        m_state = kCasualties;
        if (const CWarMapCell* c = GetWarYasenMap()->GetCell(own.x, own.y); c && c->GetTrapFlags()) {
          SpringTrapAt(own.x, own.y);
          return;
        }
      } else {
        Speak(this, user, 20025);
        if (target) Speak(this, ButaiOfficer(target), 20026, user);
        m_state = kPay;
      }
      break;
    }
    case kCasualties:
      // The victim was stored in an earlier call and a trap may have been sprung since, so it must
      // still be active before losses are dealt.
      if (m_victim && m_victim->IsActive()) war->InflictCasualties(m_victim, m_unit, 0);
      m_state = kPay;
      break;
    case kPay:
      // Success, failure and counter all arrive here, so the cost and the turn are spent whatever
      // the draw gave.
      PayAndAct(m_unit, m_kind);
      m_state = 2;
      break;
    default:
      break;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- 混亂 ----

void CWarYasenKonranCommand::Run() {
  // States that need no waiting run on within one call; the loop is left only to let an effect
  // play or to finish. The target is fetched again on every call, while m_state carries the
  // progress.
  CWarButai* target = Target();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target || !TargetOfficer()) {
          m_state = 2;
          break;
        }
        fieldview::ScrollToButai(m_unit);
        m_state = RollConfusion() ? kEffect : kFailed;
        break;
      case kEffect:
        GetFieldView()->PlayStratagemEffect(target);
        m_state = kEffectPlaying;
        return;
      case kEffectPlaying:
        // The state stays unchanged while the effect plays, so each further call asks again and
        // the confusion lands only after the animation.
        if (!fieldview::IsAnimationDone()) return;
        ApplyConfusion();
        Redraw(target);
        m_state = kPay;
        break;
      case kFailed:
        if (RollCounterPlot(m_unit, target)) {
          m_state = kCounterEffect;
          break;
        }
        Speak(this, TargetOfficer(), 20031, ActorOfficer());
        Speak(this, ActorOfficer(), 20032, TargetOfficer());
        m_state = kPay;
        break;
      case kCounterEffect:
        GetFieldView()->PlayStratagemEffect(m_unit);
        m_state = kCounterEffectPlaying;
        return;
      case kCounterEffectPlaying: {
        if (!fieldview::IsAnimationDone()) return;
        const CWarMapPos p = m_unit->GetTargetPos();
        // Whoever stands on the target cell now speaks the counter line; the target found at the
        // start of this call is the fallback.
        CWarButai* there = GetWarManager()->GetButaiAt(p.x, p.y);
        Speak(this, ButaiOfficer(there ? there : target), 20029, ActorOfficer());
        // On this path the user takes the mark that was meant for the target, and no merit is
        // given here.
        m_unit->SetMark(kMarkConfused);
        PlaySound(this, war_cue::kSoundConfusion);
        Redraw(m_unit);
        Speak(this, ActorOfficer(), 20030, TargetOfficer());
        m_state = kPay;
        break;
      }
      case kPay:
        PayConfusion();
        m_state = 2;
        break;
      default:
        // State 2 ends up here in the same call, so control returns to the parent without another
        // round.
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 內訌 ----

void CWarYasenNaikouCommand::Run() {
  CBushou* user = ButaiOfficer(m_unit);
  CWarButai* target = TargetAtCell();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target) {
          m_state = 2;
          break;
        }
        fieldview::ScrollToButai(m_unit);
        m_state = RandomPercent(NaikouChance(m_unit, target)) ? kTurnOnAlly : kFailed;
        break;
      case kTurnOnAlly: {
        CWarButaiList allies(50);
        // Allies are gathered around the target and not around the user, and one is drawn at
        // random to be struck.
        CWarButai* ally = CollectAlliesAround(allies, target, false) > 0 ? allies.GetRandom() : nullptr;
        if (!ally) {
          // Nobody stands beside it any more: the draw was wasted.
          m_state = kFailed;
          break;
        }
        // The clash command receives only the attacking unit, so the ally has to be conveyed
        // through that unit's target cell. The target set is rebuilt for allies at range 1 before
        // the command is created.
        target->SetTargetPos(ally->GetPos().x, ally->GetPos().y);
        target->UpdateTargetSet(1, kTargetAlly);
        // The state is advanced before the clash is pushed, so this command resumes after it and
        // does not start a second one.
        m_state = kAfterClash;
        SetNext(new CWarYasenChokusetsuCommand(this, target, 0), 1);
        return;
      }
      case kAfterClash: {
        const CWarMapPos p = m_unit->GetTargetPos();
        // The clash may have changed who stands on the cell, so it is read afresh. The line is
        // left out if the cell is empty, but the merit is still granted.
        if (CWarButai* there = GetWarManager()->GetButaiAt(p.x, p.y)) Speak(this, user, 20039, ButaiOfficer(there));
        m_unit->AddMerit(GetStratagemMerit(2));
        RaiseChiryoku(user, 1, 0);
        m_state = kPay;
        break;
      }
      // Reached by a lost draw and also by a won draw that found no ally; both cost the points and
      // the turn and bring no merit.
      case kFailed:
        Speak(this, ButaiOfficer(target), 20036, user);
        Speak(this, user, 20037, ButaiOfficer(target));
        m_state = kPay;
        break;
      case kPay:
        PayAndAct(m_unit, m_kind);
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 困敵 ----

void CWarYasenKontekiCommand::Run() {
  CBushou* user = ButaiOfficer(m_unit);
  CWarButai* target = TargetAtCell();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target) {
          m_state = 2;
          break;
        }
        fieldview::ScrollToButai(m_unit);
        m_state = RandomPercent(KontekiChance(m_unit, target)) ? kEffect : kFailed;
        break;
      case kEffect:
        GetFieldView()->PlayStratagemEffect(target);
        m_state = kEffectPlaying;
        return;
      case kEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        // Clearing the mobility takes away the movement left now, while the mark records the hold
        // and keeps the unit out of the player's 困敵 picks.
        target->SetMobility(0);
        target->SetMark(kMarkHeld);
        Speak(this, ButaiOfficer(target), 20045, user);
        Speak(this, user, 20044, ButaiOfficer(target));
        m_unit->AddMerit(GetStratagemMerit(3));
        RaiseChiryoku(user, 1, 0);
        m_state = kPay;
        break;
      case kFailed:
        if (RollCounterPlot(m_unit, target)) {
          m_state = kCounterEffect;
          break;
        }
        Speak(this, ButaiOfficer(target), 20042, user);
        Speak(this, user, 20043, ButaiOfficer(target));
        m_state = kPay;
        break;
      case kCounterEffect:
        GetFieldView()->PlayStratagemEffect(m_unit);
        m_state = kCounterEffectPlaying;
        return;
      case kCounterEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        // The counter mirrors the success: the user loses its mobility and takes the held mark.
        Speak(this, ButaiOfficer(target), 20040, user);
        m_unit->SetMobility(0);
        m_unit->SetMark(kMarkHeld);
        Redraw(m_unit);
        Speak(this, user, 20041, ButaiOfficer(target));
        m_state = kPay;
        break;
      case kPay:
        PayAndAct(m_unit, m_kind);
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 挑撥 ----

namespace {

// Used in both directions, for success and for the counter. The provoker is stored as the unit to
// go for, together with its cell at this moment; that position does not follow if the provoker
// moves later.
void Provoke(CWarButai* victim, CWarButai* by) {
  victim->SetMark(kMarkProvoked);
  victim->SetProvoker(by);
  victim->SetOrderUnit(by);
  victim->SetOrderPos(by->GetPos().x, by->GetPos().y);
}

}  // namespace

void CWarYasenChouhatsuCommand::Run() {
  CBushou* user = ButaiOfficer(m_unit);
  CWarButai* target = TargetAtCell();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target) {
          m_state = 2;
          break;
        }
        fieldview::ScrollToButai(m_unit);
        m_state = kTaunt;
        break;
      case kTaunt:
        // The taunt is spoken before the draw, so it is heard whether the plot succeeds or not.
        Speak(this, user, 20046, ButaiOfficer(target));
        m_state = RandomPercent(ChouhatsuChance(m_unit, target)) ? kEffect : kFailed;
        break;
      case kEffect:
        GetFieldView()->PlayStratagemEffect(target);
        m_state = kEffectPlaying;
        return;
      case kEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        Provoke(target, m_unit);
        Redraw(target);
        Speak(this, ButaiOfficer(target), 20055, user);
        Speak(this, user, 20056, ButaiOfficer(target));
        m_unit->AddMerit(GetStratagemMerit(4));
        RaiseChiryoku(user, 1, 0);
        m_state = kPay;
        break;
      case kFailed:
        if (RollCounterPlot(m_unit, target)) {
          // The effect on the user is started right here, so this plot goes directly to waiting
          // for it.
          GetFieldView()->PlayStratagemEffect(m_unit);
          m_state = kCounterEffectPlaying;
          return;
        }
        Speak(this, ButaiOfficer(target), 20053, user);
        Speak(this, user, 20054, ButaiOfficer(target));
        m_state = kPay;
        break;
      case kCounterEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        Speak(this, ButaiOfficer(target), 20049, user);
        Provoke(m_unit, target);
        Redraw(m_unit);
        Speak(this, user, 20052, ButaiOfficer(target));
        m_state = kPay;
        break;
      case kPay:
        PayAndAct(m_unit, m_kind);
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- the player's picks ----

int CWarYasenKakeiSelectCommand::Narrow(CWarMapNodeList& out) {
  // Range 1 with the ground filter, since fire is laid on a neighbouring cell and needs no enemy
  // there.
  return ComputeStratagemCells(m_unit, 1, kTargetGround, out);
}

int CWarYasenKonranSelectCommand::Narrow(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  // Units already confused are dropped, because a second confusion would waste the points.
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return !v->IsConfused(); });
}

int CWarYasenNaikouSelectCommand::Narrow(CWarMapNodeList& out) {
  ComputeStratagemCells(m_unit, 1, kTargetEnemy, out);
  const int kind = m_unit->GetArmyKind();
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) {
    CWarButaiList allies(50);
    if (CollectAlliesAround(allies, v, false) == 0) return false;
    // A single ally drawn at random decides whether the target is offered. Run draws again, so the
    // ally finally struck can be another one.
    const CWarButai* one = allies.GetRandom();
    return one && one->IsVisibleToKind(kind);
  });
}

int CWarYasenKontekiSelectCommand::Narrow(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return !v->TestMark(kMarkHeld); });
}

int CWarYasenChouhatsuSelectCommand::Narrow(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return !v->TestMark(kMarkProvoked); });
}

// ---- the computer's choices ----

int CWarYasenAutoKakeiCommand::Collect(CWarMapNodeList& out) {
  ComputeStratagemCells(m_unit, 1, 0, out);
  CWarManager* war = GetWarManager();
  CWarMapNodeList kept(50);
  // List positions count from 1 and 0 ends the walk, so an empty list must start at 0.
  CWarMapNodeList::NodePos at = out.IsEmpty() ? 0 : 1;
  while (at) {
    const CWarMapPos p = out.GetNextPos(at);
    // In clear weather, user 80 against an ordinary unit of intelligence 70 on water gives 30 + 40
    // - 35 + 3 = 38 and is passed over; a rattan unit there gives 65 and is kept.
    if (war->IsEnemyAt(p.x, p.y, m_unit) && KakeiChance(m_unit, p.x, p.y) >= 40) kept.AddPos(p.x, p.y);
  }
  out.Assign(kept);
  return out.GetCount();
}

int CWarYasenAutoKonranCommand::Collect(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) {
    return !IsMarked(v) && KonranChance(m_unit, v) >= 40;
  });
}

int CWarYasenAutoNaikouCommand::Collect(CWarMapNodeList& out) {
  ComputeStratagemCells(m_unit, 1, kTargetEnemy, out);
  const int kind = m_unit->GetArmyKind();
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) {
    CWarButaiList allies(50);
    CollectAlliesAround(allies, v, false);
    // One visible ally is enough here, unlike the single draw in the player's pick. With no ally
    // at all this stays false and the target is dropped.
    bool seen = false;
    for (CGameObject* o : allies) seen = seen || static_cast<CWarButai*>(o)->IsVisibleToKind(kind);
    return seen && NaikouChance(m_unit, v) >= 40;
  });
}

int CWarYasenAutoKontekiCommand::Collect(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  const CWarYasenMap* map = GetWarYasenMap();
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos& p) {
    // A unit standing on an objective cell is passed over, since holding it would pin it to that
    // very cell.
    return !IsMarked(v) && map->GetCell(p.x, p.y)->GetObjectiveIndex() == -1 && KontekiChance(m_unit, v) >= 40;
  });
}

int CWarYasenAutoChouhatsuCommand::Collect(CWarMapNodeList& out) {
  EnemiesInRange(m_unit, out);
  const CBushou* b = ButaiOfficer(m_unit);
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos& p) {
    if (!p.IsValid() || IsMarked(v) || !b) return false;
    const int chance = ChouhatsuChance(m_unit, v);
    // The required chance depends on the officer: 25 on water with the navy skill, 40 with the
    // peerless skill, otherwise 50 and a target that is not adjacent. A chance of 37 therefore
    // passes only in the first case.
    if (m_unit->IsOnWater() && b->HasSkill(kSkillNavy) && chance >= 25) return true;
    if (b->HasSkill(kSkillPeerless) && chance >= 40) return true;
    return chance >= 50 && m_unit->GetPos().Distance(p) != 1;
  });
}
