/*
 * Carries out an officer's visits, gifts, letters and patrols. Check decides whether the action is
 * allowed, and for a visit or gift Start then asks the target's consent by question or by draw.
 * Visits, letters and patrols hand over to an event runner, while a gift changes gold and intimacy
 * directly. Between two officers, costs are paid and the visit marked either in Start after a
 * refusal or in Finish.
 */
#include "commands/actions/InteractionActions.h"

#include "commands/actions/InteractionEvents.h"
#include "engine/Random.h"
#include "events/Event.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

bool OneVisitAMonth() {
  CGameRecord* r = CCommandTreeProcess::Record();
  return IsValidGameRecord(r) && r->IsStateFlag4();
}

// How much a visitor of that status counts (ruler, governor, strategist,
// ordinary officer, free officer).
int StatusWeight(int status) {
  static const int weights[5] = {40, 20, 30, 10, 0};
  return status >= 0 && status < 5 ? weights[status] : 0;
}

}  // namespace

// One link is enough: intimacy, knowledge of the target's city, being in the same city, or serving
// the force that owns it. Intimacy is tested first and needs no valid city.
int CanVisit(const CBushou* actor, const CBushou* target) {
  if (!IsValidBushou(actor) || !IsValidBushou(target) || actor == target) return 0;
  if (OneVisitAMonth() && target->WasVisitedBy(actor)) return 0;
  if (!target->IsActive()) return 0;
  CToshi* there = target->GetToshi();
  if (actor->GetIntimacy(target) > 0) return 1;
  if (IsValidToshi(there) && actor->GetToshiKnowledge(there) > 0) return 1;
  if (IsValidToshi(there) && there == actor->GetToshi()) return 1;
  CKunshu* force = actor->GetKunshu();
  return IsValidToshi(there) && IsValidKunshu(force) && actor->IsServing() && there->GetKunshu() == force;
}

int GetVisitChance(CBushou* actor, CBushou* target) {
  if (!IsValidBushou(actor) || !IsValidBushou(target)) return 0;
  CBushou* disliked = target->GetDislikedBushou();
  // Dislike of the visitor overrides everything else, even a free officer's or an ally's open
  // door.
  if (IsValidBushou(disliked) && disliked == actor) return 0;
  CKunshu* fa = actor->GetKunshu();
  CKunshu* fb = target->GetKunshu();
  const bool allied = IsValidKunshu(fa) && IsValidKunshu(fb) && (fa == fb || fa->IsAllied(fb));
  const int sa = actor->GetStatus(), sb = target->GetStatus();
  int base;
  if (sb == STATUS_ZAIYA || (allied && sa <= STATUS_GUNSHI && target->IsServing())) {
    base = 100;
  } else {
    int f = 0;
    // Distrust between forces costs up to 40 at friendship 0 and 20 at friendship 50. A free
    // visitor is spared it.
    if (!allied && sa != STATUS_ZAIYA) {
      const int friendship = IsValidKunshu(fa) && IsValidKunshu(fb) ? fa->GetFriendship(fb) : 0;
      f = 2 * (100 - friendship) / 5;
    }
    // A visitor of weight 10 calling on a ruler of weight 40 at friendship 50 has 70 + 10 - 40 -
    // 20 = 20; intimacy 5 then adds 15. The result is not clamped and can also fall below 0.
    base = 70 + StatusWeight(sa) - StatusWeight(sb) - f;
  }
  return base + 3 * actor->GetIntimacy(target);
}

int GetGiftChance(CBushou* actor, CBushou* target) {
  // Tested before the visit rules, so this tendency accepts a gift even from an officer he
  // dislikes.
  if (IsValidBushou(target) && target->GetStrategyTendency() == 6) return 100;
  return GetVisitChance(actor, target);
}

// ---- the interaction ----

int CInteractionAction::Execute() {
  // The runner's one event has played (or none could): the action ends.
  if (m_ranRunner) return 0;
  CEventListProcess* runner = MakeRunner();
  if (!runner) return 0;
  // Set before the handover, so that the next call of Execute ends the action instead of building
  // a second runner.
  m_ranRunner = true;
  SetNext(runner, 1);
  return 1;
}

CBushouInteractionAction::CBushouInteractionAction(CTask* parent, int index, CBushou* officer, CBushou* target)
    : CInteractionAction(parent, index, officer), m_target(target ? target : NoneBushou()) {}

bool CBushouInteractionAction::Check(int arg) {
  if (!CInteractionAction::Check(arg)) return false;
  CBushou* a = GetBushou();
  if (!IsValidBushou(m_target) || m_target == a) return false;
  // At least one of the two must be a player; computer officers do not visit each other through
  // this action.
  if (!a->IsPlayer() && !m_target->IsPlayer()) return false;
  if (!CanVisit(a, m_target)) {
    SetReasonId(4006);
    return false;
  }
  return true;
}

bool CBushouInteractionAction::Start() {
  if (!CInteractionAction::Start()) return false;
  if (AskConsent()) return true;
  // A refusal costs the visit and the month's visit all the same.
  OnRefused();
  PayCosts();
  MarkVisit();
  return false;
}

// An accepted interaction pays here and a refused one in Start. A payment added to Execute would
// charge twice.
void CBushouInteractionAction::Finish() {
  PayCosts();
  MarkVisit();
}

void CBushouInteractionAction::MarkVisit() {
  // An event may have killed or moved either of them.
  CBushou* a = GetBushou();
  if (IsValidBushou(a) && IsValidBushou(m_target)) m_target->MarkVisitedBy(a);
}

// A player as target decides for himself, whatever the chance; only a computer officer's answer is
// drawn.
int CBushouInteractionAction::AskConsent() {
  CBushou* a = GetBushou();
  if (m_target->IsPlayer())
    return AskYesNo(FormatWorldMessage(14037, {a, m_target, a->GetKunshu() ? a->GetKunshu()->GetRuler() : nullptr,
                                               a->GetToshi()}));
  return Chance(GetCheckedSuccessChance(), 0) ? 1 : 0;
}

void CBushouInteractionAction::OnRefused() {
  CBushou* a = GetBushou();
  if (a->IsPlayer()) {
    ShowSoldierText(FormatWorldMessage(14048, {a, m_target}), -1);
    ShowBushouSpeech(a, FormatWorldMessage(14051, {a, m_target}));
  }
  if (m_target->IsPlayer()) DoShowMessage(FormatWorldMessage(14053, {a}));
  // Even a refused attempt teaches the officer some charisma.
  a->AddCharismaExp(1 + RandomInt(3), 0);
}

CVisitAction::CVisitAction(CTask* parent, CBushou* officer, CBushou* target)
    : CBushouInteractionAction(parent, CMD_VISIT, officer, target) {}

CEventListProcess* CVisitAction::MakeRunner() { return NewVisitEventRunner(this, GetBushou(), GetTarget()); }

CGiftAction::CGiftAction(CTask* parent, CBushou* officer, CBushou* target)
    : CBushouInteractionAction(parent, CMD_GIFT, officer, target) {}

bool CGiftAction::Check(int arg) {
  if (!CBushouInteractionAction::Check(arg)) return false;
  // Exactly 200 gold is enough.
  if (GetBushou()->GetGold() < kGiftGold) {
    SetReasonId(4026);
    return false;
  }
  return true;
}

// Only the lack of gold is worded here; other reasons, such as 4006 for a target out of reach, go
// to the base class.
void CGiftAction::GetReasonText(int id, CString& text) {
  if (id == 4026) {
    text = FormatWorldMessage(4026);
    return;
  }
  CBushouInteractionAction::GetReasonText(id, text);
}

int CGiftAction::Execute() {
  CBushou* a = GetBushou();
  CBushou* b = GetTarget();
  // Read before the gain is added, as the report at the end compares against it.
  const int old = a->GetIntimacy(b);
  const bool human = a->IsPlayer() || b->IsPlayer();
  if (human) {
    ShowBushouSpeech(a, FormatWorldMessage(14042, {a, b}));
    ShowBushouSpeech(b, FormatWorldMessage(14045, {b, a}));
    // Intimacy is kept only in the players' records.
    const int gain = b->GetStrategyTendency() == 6 ? 40 + RandomInt(6) : 35 - b->GetDuty() + RandomInt(6);
    // For most targets the gain shrinks as their duty grows: duty 10 gives 25 plus the draw.
    // Tendency 6 ignores duty and starts from 40.
    a->AddIntimacy(b, gain);
  }
  a->SubGold(kGiftGold);
  b->AddGold(kGiftGold);
  a->AddCharismaExp(5 + RandomInt(3), 0);
  if (human) ReportRelationChange(a, b, old, 87);
  return 0;
}

CLetterAction::CLetterAction(CTask* parent, CBushou* officer, CBushou* target)
    : CBushouInteractionAction(parent, CMD_LETTER, officer, target) {}

CEventListProcess* CLetterAction::MakeRunner() { return NewLetterEventRunner(this, GetBushou(), GetTarget()); }

CPatrolAction::CPatrolAction(CTask* parent, CBushou* officer) : CInteractionAction(parent, CMD_PATROL, officer) {}

// Patrols are for player officers alone.
bool CPatrolAction::Check(int arg) { return CInteractionAction::Check(arg) && IsValidBushou(GetBushou()) && GetBushou()->IsPlayer(); }

CEventListProcess* CPatrolAction::MakeRunner() { return NewPatrolEventRunner(this, GetBushou()); }
