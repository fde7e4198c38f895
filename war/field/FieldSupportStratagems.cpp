// 治療, 回復, 埋伏 and 叛變 in the field battle.
#include "war/field/FieldSupportStratagems.h"

#include "war/WarButai.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

bool IsHeldByStratagem(const CWarButai* u) { return u->TestMark(kMarkConfused | kMarkHeld | kMarkProvoked); }
bool LedByPlayer(const CWarButai* u) {
  const CBushou* b = ButaiOfficer(u);
  return b && b->IsPlayer();
}


int InRange(const CWarButai* u, int filter, CWarMapNodeList& out) {
  return ComputeStratagemCells(u, GetStratagemRange(u), filter, out);
}

}  // namespace

bool IsMaifukuTarget(const CWarButai* user, const CWarButai* v) {
  const int k = user->GetArmyKind();
  // Kinds 0 and 1 look for units of kinds 3 and 4, and the other way round. Other kinds, such as 2
  // and 5, get -1 and have no targets.
  const int a = (k == 0 || k == 1) ? 3 : (k == 3 || k == 4) ? 0 : -1;
  if (a < 0 || (v->GetArmyKind() != a && v->GetArmyKind() != a + 1)) return false;
  const CBushou* b = ButaiOfficer(v);
  return b && b->IsSleeperFor(user->GetKunshu());
}

bool IsHanpenTarget(const CWarButai* user, const CWarButai* v) {
  const int k = user->GetArmyKind();
  // Narrower than IsMaifukuTarget: only kinds 0 and 3 can do this, and only to units of each
  // other's kind, so kinds 1 and 4 are neither users nor targets.
  if (k != 0 && k != 3) return false;
  const CBushou* b = ButaiOfficer(v);
  return v->GetArmyKind() == (k == 0 ? 3 : 0) && !v->IsAmbushing() && b && b->IsLobbiedBy(user->GetKunshu());
}

// ---- 治療 ----

void CWarYasenChiryouCommand::OnHealed(CWarButai* unit, int amount) { fieldview::ShowDamage(unit, amount); }

// Two effects play one after the other, each started in one Run and polled from a later one. The
// healing is applied and paid for only after the second.
void CWarYasenChiryouCommand::Run() {
  CWarButai* target = Target();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target || !TargetOfficer()) {
          // State 2 has no case of its own and ends in default, so a missing target or officer
          // leads back to the parent with nothing paid.
          m_state = 2;
          break;
        }
        AnnounceHealing();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        return;
      case kCastEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        GetFieldView()->PlayRecoverEffect(target);
        m_state = kRecoverEffectPlaying;
        return;
      case kRecoverEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        ApplyHealing();
        PayHealing();
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 回復 ----

void CWarYasenKaifukuCommand::Run() {
  CWarButai* target = Target();
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!target || !TargetOfficer()) {
          m_state = 2;
          break;
        }
        AnnounceRecovery();
        // The roll is made before any effect. Success plays the effect and applies the recovery
        // after it, while failure is only announced; both lead to kPay, so a failed try is paid
        // for too.
        m_state = RollRecovery() ? kRecoverEffect : kRecoveryFailed;
        break;
      case kRecoverEffect:
        GetFieldView()->PlayRecoverEffect(target);
        m_state = kRecoverEffectPlaying;
        return;
      case kRecoverEffectPlaying:
        if (!fieldview::IsAnimationDone()) return;
        ApplyRecovery();
        fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, target);
        m_state = kPay;
        break;
      case kRecoveryFailed:
        AnnounceRecoveryFailure();
        m_state = kPay;
        break;
      case kPay:
        PayRecovery();
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 埋伏 ----

void CWarYasenMaifukuCommand::Run() {
  CWarButai* target = Target();
  if (target && TargetOfficer()) {
    fieldview::ScrollToButai(m_unit);
    AnnounceAmbush();
    if (RollAmbush()) {
      ApplyAmbush();
      fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
      fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, target);
    } else {
      AnnounceAmbushSpeeches();
    }
    // Paid whether the roll worked or not; only a missing target or officer skips it.
    PayAmbush();
  }
  SetNext(GetParent(), 0);
}

// ---- 叛變 ----

void CWarYasenHanpenCommand::Run() {
  CWarButai* target = Target();
  if (target && TargetOfficer()) {
    fieldview::ScrollToButai(m_unit);
    AnnounceDefection();
    if (ConfirmDefection()) {
      ApplyDefection();
      AfterDefection();
    } else {
      AnnounceAcceptance();  // the refusal, told on a player's side
    }
    PayDefection();
  }
  SetNext(GetParent(), 0);
}

// Called after ApplyDefection, so that what follows is worked out with the unit on its new side.
// The armies are updated first, then the sight of both sides, since the change of one unit alters
// what each can see, and the whole view is redrawn last.
void CWarYasenHanpenCommand::AfterDefection() {
  CWarManager* war = GetWarManager();
  CWarButai* target = Target();
  if (!war || !target) return;
  // Its orders and the marks of its old side's command go; a confusion,
  // a hold or a provocation on it lasts until it wears off.
  target->ResetFieldState();
  war->UpdatePlayerArmies();
  if (CWarYasenMap* map = GetWarYasenMap()) {
    map->UpdateSideSight(0);
    map->UpdateSideSight(3);
  }
  fieldview::UpdateView(static_cast<std::uint32_t>(kFieldUpdateAll), nullptr, nullptr);
  if (!target->IsActive()) return;
  CWarButaiList near(50);
  // Enemies are now those of the new side, so these are former comrades. Any of them lying in
  // ambush around the unit are given away, and the mark goes even when there is no officer to
  // speak.
  CollectEnemiesAround(near, target, true);
  for (CGameObject* o : near) {
    auto* v = static_cast<CWarButai*>(o);
    if (!v->IsAmbushing()) continue;
    v->ClearMark(kMarkAmbush);
    if (CBushou* b = ButaiOfficer(v))
      ShowBushouSpeech(b, FormatWorldMessage(20073, {b, ButaiOfficer(target)}));
  }
}

// ---- the player's picks ----

int CWarYasenChiryouSelectCommand::Narrow(CWarMapNodeList& out) {
  InRange(m_unit, kTargetAlly, out);
  // The player may heal a unit with a single wounded man; the computer's Collect asks for more
  // than 500.
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return v->GetWounded() > 0; });
}

int CWarYasenKaifukuSelectCommand::Narrow(CWarMapNodeList& out) {
  InRange(m_unit, kTargetAlly, out);
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return IsHeldByStratagem(v); });
}

int CWarYasenMaifukuSelectCommand::Narrow(CWarMapNodeList& out) {
  InRange(m_unit, kTargetEnemy, out);
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) { return IsMaifukuTarget(m_unit, v); });
}

int CWarYasenHanpenSelectCommand::Narrow(CWarMapNodeList& out) {
  InRange(m_unit, kTargetEnemy, out);
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) { return IsHanpenTarget(m_unit, v); });
}

// ---- the computer's choices ----

int CWarYasenAutoChiryouCommand::Collect(CWarMapNodeList& out) {
  InRange(m_unit, kTargetAlly, out);
  return KeepFieldUnits(out, [](const CWarButai* v, const CWarMapPos&) { return v->GetWounded() > 500; });
}

int CWarYasenAutoKaifukuCommand::Collect(CWarMapNodeList& out) {
  InRange(m_unit, kTargetAlly, out);
  bool player = false;
  // The filter also notes whether a kept unit is led by a player's officer, which the test after
  // it needs.
  KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) {
    const bool keep = IsHeldByStratagem(v);
    player = player || (keep && LedByPlayer(v));
    return keep;
  });
  // A recovery chance below 40 makes the computer drop the idea, unless a player's officer is
  // among the held: at 39 the list is emptied, at 40 it stays.
  if (!player && CWarKaifukuCommand::RecoveryChance(m_unit) < 40) out.RemoveAll();
  return out.GetCount();
}

CWarMapPos CWarYasenAutoKaifukuCommand::Pick(const CWarMapNodeList& cells) {
  // The cells come in row order; the last one led by a player's officer.
  CWarManager* war = GetWarManager();
  CWarMapPos chosen;
  // Positions start at 1 and 0 marks the end; GetNextPos moves the position on as it returns the
  // cell.
  CWarMapNodeList::NodePos at = cells.IsEmpty() ? 0 : 1;
  while (war && at) {
    const CWarMapPos p = cells.GetNextPos(at);
    if (LedByPlayer(war->GetButaiAt(p.x, p.y))) chosen = p;
  }
  // If no cell was led by a player's officer, chosen still has its default value, which does not
  // count as valid, and a random cell is taken.
  return chosen.IsValid() ? chosen : cells.GetRandomPos();
}

int CWarYasenAutoMaifukuCommand::Collect(CWarMapNodeList& out) {
  InRange(m_unit, kTargetEnemy, out);
  // The same test as in the player's Narrow, so a change to IsMaifukuTarget reaches both.
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) { return IsMaifukuTarget(m_unit, v); });
}

int CWarYasenAutoHanpenCommand::Collect(CWarMapNodeList& out) {
  InRange(m_unit, kTargetEnemy, out);
  // IsHanpenTarget likewise serves both the player and the computer, and it already leaves out
  // units in ambush.
  return KeepFieldUnits(out, [&](const CWarButai* v, const CWarMapPos&) { return IsHanpenTarget(m_unit, v); });
}
