/*
 * Runs the envoy's talks with another force, from the tests on an order to the change in the
 * world. A shared base finds the rulers, strategist and cities afresh from the leader and the
 * target force, and decides whether the talk becomes a scene or a bare answer. Each concrete
 * command adds its own conditions, chance, wording and scene, and its ExecuteParticipant calls
 * ResolveNegotiation before it touches friendship, gold, treaties or cities. The old friendship
 * has to be read ahead of those changes, because the report to the players compares the two
 * values. History entries are filed for player officers along the way.
 */
#include "commands/actions/DiplomacyActions.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/ChangeReport.h"
#include "commands/actions/ProposalApproval.h"
#include "commands/dialogue/DiplomacyDialogues.h"
#include "events/StageScripts.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

constexpr int kNegotiationMusic = 5;
constexpr int kPoliticsCode = 18;
// Status masks of the history entries.
constexpr int kServingMask = 0x0F;  // ruler to general
// One bit stands for one status, the form IsWatched builds with 1 << STATUS_KUNSHU. This mask is
// bits 0 to 2; kServingMask adds bit 3 (0x08) and kEveryoneMask bit 4 (0x10).
constexpr int kLeadersMask = 0x07;  // ruler, governor, strategist
constexpr int kEveryoneMask = 0x1F;

// Replaces an invalid officer by the none officer, so the ruler and strategist lookups below have
// one value for "nobody" and their callers test it with IsValidBushou.
CBushou* OrNone(CBushou* b) { return IsValidBushou(b) ? b : NoneBushou(); }

// Calls f(slot, officer) for every valid player slot. A player record is
// valid only while it holds a valid officer, so the officer test below
// passes over no valid slot; it only keeps f from ever seeing the none
// officer.
template <class F>
void ForEachPlayerBushou(F f) {
  CGameData* d = CCommandTreeProcess::Data();
  // Without game data the condition fails at once and f is not called at all.
  for (int slot = 0; d && slot < 8; ++slot) {
    CPlayer* p = d->GetPlayer(slot);
    if (!IsValidPlayer(p)) continue;
    CBushou* b = p->GetBushou();
    if (IsValidBushou(b)) f(p, b);
  }
}

// Stamps the entry with the year and month at the time of the call, so a caller whose action
// changes forces or statuses must file its entries before that change.
void AddHistoryNow(CBushou* b, const CString& text, int mask) {
  b->AddHistory(text, 0, mask, CCommandTreeProcess::GetYear(), CCommandTreeProcess::GetMonth());
}

// History for the players of both forces: those of `own` get `ownId`
// (officer, own ruler, other ruler[, city]), those of `other` get `otherId`
// with the rulers the other way round.
void AddSidesHistory(CKunshu* own, CKunshu* other, int ownId, int otherId, int mask, CToshi* city = nullptr) {
  CBushou* ownRuler = OrNone(own->GetRulerBushou());
  CBushou* otherRuler = OrNone(other->GetRulerBushou());
  ForEachPlayerBushou([&](CPlayer*, CBushou* b) {
    // This one test picks both the message id and the order of the rulers, so every reader sees
    // his own ruler first. With ids 47103 and 47105, a player in `own` gets 47103 with own ruler
    // then other ruler, and one in `other` gets 47105 with the two swapped. Players of third
    // forces get nothing.
    const bool mine = b->GetKunshu() == own;
    if (!mine && b->GetKunshu() != other) return;
    const int id = mine ? ownId : otherId;
    CBushou* first = mine ? ownRuler : otherRuler;
    CBushou* second = mine ? otherRuler : ownRuler;
    AddHistoryNow(b, city ? FormatWorldMessage(id, {b, first, second, city}) : FormatWorldMessage(id, {b, first, second}),
                  mask);
  });
}

}  // namespace

// ---- CDiplomacyAction ----

CDiplomacyAction::CDiplomacyAction(CTask* parent, int index, CBushou* leader, CBushou* envoy, CKunshu* target)
    : CGroupCommandAction(parent, index, leader, envoy), m_target(target ? target : NoneKunshu()) {}

// A null target is stored as the none force, as in the constructor without an approver. The error
// then surfaces in Check, which refuses an invalid force, and not as a null pointer in a getter.
CDiplomacyAction::CDiplomacyAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* envoy,
                                   CKunshu* target)
    : CGroupCommandAction(parent, index, leader, approver, envoy), m_target(target ? target : NoneKunshu()) {}

// The derived checks call this first and stop when it fails, so they compare friendship or
// treaties only with a valid target.
bool CDiplomacyAction::Check(int arg) { return CGroupCommandAction::Check(arg) && IsValidKunshu(m_target); }

// Looked up from the leader on each call and not stored. The execute methods take it once into a
// local before they change anything.
CKunshu* CDiplomacyAction::GetLeaderKunshu() const {
  CBushou* l = GetLeader();
  return IsValidBushou(l) && IsValidKunshu(l->GetKunshu()) ? l->GetKunshu() : NoneKunshu();
}

CBushou* CDiplomacyAction::GetLeaderRuler() const {
  CBushou* l = GetLeader();
  return IsValidBushou(l) ? OrNone(l->GetRuler()) : NoneBushou();
}

CBushou* CDiplomacyAction::GetTargetRuler() const {
  return IsValidKunshu(m_target) ? OrNone(m_target->GetRulerBushou()) : NoneBushou();
}

CBushou* CDiplomacyAction::GetTargetGunshi() const {
  return IsValidKunshu(m_target) ? OrNone(m_target->GetGunshi()) : NoneBushou();
}

CToshi* CDiplomacyAction::GetTargetRulerCity() const {
  CBushou* r = GetTargetRuler();
  return IsValidBushou(r) ? r->GetToshi() : NoneToshi();
}

// Wider than HasPlayerParty: it asks about forces and not about the officers who speak. A player
// who is ruler or strategist of a third force is enough, while a player governor or general there
// is not.
int CDiplomacyAction::IsWatched() const {
  if (IsPlayerForce(GetLeaderKunshu()) || IsPlayerForce(m_target)) return 1;
  return AnyPlayerBushouIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI));
}

// The four officers who can speak in the talk. The leader's own ruler is not among them, so a
// player ruler whose officer leads the mission does not by himself turn it into a scene.
int CDiplomacyAction::HasPlayerParty() const {
  return IsPlayerBushou(GetLeader()) || IsPlayerBushou(GetEnvoy()) || IsPlayerBushou(GetTargetRuler()) ||
         IsPlayerBushou(GetTargetGunshi());
}

// The answer is packed into one word: the ruler's consent from bit 16 up, the strategist's advice
// below it, where 2 means no advice. Consent 1 gives 0x10002, consent 0 gives plain 2.
int CDiplomacyAction::Negotiate() {
  // Between computer officers nobody watches: the ruler answers alone.
  if (!HasPlayerParty()) return (GetTargetConsent() << 16) | 2;
  // Has to be a named local: it then lives until PlayNegotiation has returned. An unnamed
  // temporary would be destroyed at the end of its own statement, before the scene starts.
  CSceneMusic music(kNegotiationMusic);
  return PlayNegotiation();
}

int CDiplomacyAction::PlayScene(CSceneScript& script, CNegotiationDialogue& dialogue) {
  // -1 is the sign that no scene was played. The dialogue is then driven by hand through the same
  // two decisions, adviser before decider, and its result takes the place of the scene's word.
  const int word = CGameProcess::PlayScene(&script, &dialogue);
  if (word != -1) return word;
  dialogue.SelectBranch(kSceneDecisionAdviser);
  dialogue.SelectBranch(kSceneDecisionDecider);
  return dialogue.GetResult();
}

int CDiplomacyAction::AskThreeWay(const CString& prompt, int first, int second, int third) {
  // The three strings are kept in locals because ShowThreeChoices is handed bare pointers from
  // GetString, which must stay valid while the choice is open.
  const CString a = FormatWorldMessageEx(first, {}, {100});
  const CString b = FormatWorldMessageEx(second, {}, {100});
  const CString c = FormatWorldMessage(third);
  const int v = ShowThreeChoices({a.GetString(), b.GetString(), c.GetString()}, prompt);
  // The third answer and a cancelled choice both come out as 2, the same "no advice" value that
  // Negotiate packs and that the base AskStrategistAdvice returns.
  return (v == 0 || v == 1) ? v : 2;
}

// The friendship report waits as every report of a change does (87), not
// as the envoy's notices (-1).
void CDiplomacyAction::ReportRelation(int before) {
  // `before` must be the friendship read ahead of the change. Read afterwards it would equal the
  // new value, and the report would have no difference to show.
  ReportKunshuRelationChange(GetLeaderKunshu(), m_target, before, 87);
}

// The two halves are tested separately: if the target's ruler stands in no valid city, the gold
// still leaves the executing city. The amount is not tested again here; CheckGold did that when
// the order was checked.
void CDiplomacyAction::DeliverGold(int gold) {
  CToshi* to = GetTargetRulerCity();
  CToshi* from = GetExecutingToshi();
  if (IsValidToshi(to)) to->AddGold(gold);
  if (IsValidToshi(from)) from->SubGold(gold);
}

// The sign of n picks the direction, and the amount handed on is positive either way: -1 becomes
// SubIntimacy(b, 1). A force without a strategist changes the ruler's intimacy alone.
void CDiplomacyAction::ChangeTargetIntimacy(CBushou* envoy, int n) {
  for (CBushou* b : {GetTargetRuler(), GetTargetGunshi()}) {
    if (!IsValidBushou(b)) continue;
    if (n > 0)
      envoy->AddIntimacy(b, n);
    else
      envoy->SubIntimacy(b, -n);
  }
}

// Both limits are allowed amounts. Only a shortage in the city leaves a reason for the player:
// 3000 from a city holding 2500 sets 4023, while 12000 is refused without one.
bool CDiplomacyAction::CheckGold(int gold) {
  if (gold < 1000 || gold > 10000) return false;
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || city->GetGold() < gold) {
    SetReasonId(4023);
    return false;
  }
  return true;
}

// The rows must stand in the order of the command constants from CMD_ENVOY on, since the row is
// found by subtraction. Row i holds 14014 + i, 15021 + i, 15028 + i, 15034 + i, 15040 + i and
// 15046 + i, so row 2 starts with 14016 and 15023. The table is static, which keeps the returned
// reference valid after the call.
const CDiplomacyAction::StepLines& CDiplomacyAction::GetStepLines() const {
  static constexpr StepLines kLines[5] = {
      {.approval = 14014, .request = 15021, .question = 15028, .consent = 15034, .refusal = 15040, .answer = 15046},
      {.approval = 14015, .request = 15022, .question = 15029, .consent = 15035, .refusal = 15041, .answer = 15047},
      {.approval = 14016, .request = 15023, .question = 15030, .consent = 15036, .refusal = 15042, .answer = 15048},
      {.approval = 14017, .request = 15024, .question = 15031, .consent = 15037, .refusal = 15043, .answer = 15049},
      {.approval = 14018, .request = 15025, .question = 15032, .consent = 15038, .refusal = 15044, .answer = 15050},
  };
  const int i = GetCommandIndex() - CMD_ENVOY;
  // A new subclass with a command index outside the five must get its own row or override the
  // steps that read this table; otherwise its first approval or request ends in this exception.
  if (i < 0 || i >= 5) throw std::out_of_range("not a diplomacy command: " + std::to_string(GetCommandIndex()));
  return kLines[i];
}

int CDiplomacyAction::AskApproval() {
  const CString text = FormatWorldMessage(GetStepLines().approval, {GetLeader(), GetApprover(), GetTargetRuler()});
  return AskProposalApproval<CDiplomacyAction>(*this, text, &CApprovalAskers::AskDiplomacy);
}

// A computer envoy is decided by the group command's own rule. A player hears the leader's
// request, is asked, and speaks his consent line only after a yes; on a no the method returns 0 in
// silence, as the refusal lines belong to OnParticipantRefused.
int CDiplomacyAction::AskParticipantConsent(CBushou* envoy) {
  if (!envoy->IsPlayer()) return CGroupCommandAction::AskParticipantConsent(envoy);
  const StepLines& l = GetStepLines();
  CBushou* leader = GetLeader();
  CBushou* ruler = GetTargetRuler();
  // Null for every command but the joint attack, whose request also names the city to be attacked.
  CToshi* city = GetRequestCity();
  ShowBushouSpeech(leader, city ? FormatWorldMessage(l.request, {leader, envoy, ruler, GetTargetRulerCity(), city})
                                : FormatWorldMessage(l.request, {leader, envoy, ruler, GetTargetRulerCity()}));
  if (!AskYesNo(FormatWorldMessage(l.question, {leader, ruler}))) return 0;
  ShowBushouSpeech(envoy, FormatWorldMessage(l.consent, {envoy, leader, ruler}));
  return 1;
}

// The envoy's refusal comes first and the leader's reply to it second, so the two speeches read as
// an exchange.
void CDiplomacyAction::OnParticipantRefused(CBushou* envoy) {
  const StepLines& l = GetStepLines();
  CBushou* leader = GetLeader();
  CBushou* ruler = GetTargetRuler();
  ShowBushouSpeech(envoy, FormatWorldMessage(l.refusal, {envoy, leader, ruler}));
  ShowBushouSpeech(leader, FormatWorldMessage(l.answer, {leader, envoy, ruler}));
}

// ---- 使者 ----

CShishaAction::CShishaAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, int gold)
    : CDiplomacyAction(parent, CMD_ENVOY, leader, envoy, target), m_gold(gold) {}

CShishaAction::CShishaAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target,
                             int gold)
    : CDiplomacyAction(parent, CMD_ENVOY, leader, approver, envoy, target), m_gold(gold) {}

bool CShishaAction::Check(int arg) {
  if (!CDiplomacyAction::Check(arg) || !CheckGold(m_gold)) return false;
  CKunshu* own = GetLeaderKunshu();
  // A force already at friendship 100 takes no gift, and neither does the leader's own force.
  return GetTargetKunshu() != own && own->GetFriendship(GetTargetKunshu()) < 100;
}

int CShishaAction::PlayNegotiation() {
  // The gift and the broken treaty share this script: both report a success chance of 100, so
  // neither talk has an outcome to settle. Alliance and joint attack use script 1, the surrender
  // demand script 2.
  CEnvoySceneScript3 script(GetTargetGunshi());
  CShishaDialogue dialogue(GetEnvoy(), GetTargetKunshu());
  return PlayScene(script, dialogue);
}

void CShishaAction::ExecuteParticipant(CBushou* envoy) {
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  const int before = own->GetFriendship(target);
  ResolveNegotiation();  // a gift is always received
  own->AddFriendship(target, EnvoyFriendshipGain(envoy, m_gold));
  DeliverGold(m_gold);
  CBushou* leader = GetLeader();
  // Without a player in the talk there was no scene, so a message tells of the gift, and only when
  // a player's force is involved and some player is ruler, governor or strategist. With a player
  // in the talk the friendship report is enough.
  if (!HasPlayerParty()) {
    if ((IsPlayerForce(own) || IsPlayerForce(target)) && AnyPlayerBushouIn(kLeadersMask))
      DoShowMessage(FormatWorldMessage(35087, {envoy, leader, GetLeaderRuler(), GetTargetRuler(), GetTargetGunshi()}));
  } else {
    ReportRelation(before);
  }
  // Politics below 70 counts as 70, which makes 25 the least an envoy can earn: 70 / 5 + 11.
  // Politics 98 gives 19 + 11 = 30, as the division drops the remainder.
  AddExperience(envoy, std::max(envoy->GetPolitics(), 70) / 5 + 11, kPoliticsCode, 0);
  if (envoy->IsPlayer()) AddHistoryNow(envoy, FormatWorldMessage(47054, {envoy, GetTargetRuler()}), kServingMask);
}

// ---- 同盟 ----

CDoumeiAction::CDoumeiAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, int gold, int period)
    : CDiplomacyAction(parent, CMD_ALLIANCE, leader, envoy, target), m_gold(gold), m_period(period) {}

CDoumeiAction::CDoumeiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target,
                             int gold, int period)
    : CDiplomacyAction(parent, CMD_ALLIANCE, leader, approver, envoy, target), m_gold(gold), m_period(period) {}

bool CDoumeiAction::Check(int arg) {
  if (!CDiplomacyAction::Check(arg) || !CheckGold(m_gold)) return false;
  if (m_period < 1 || m_period > 60) return false;
  CKunshu* own = GetLeaderKunshu();
  const int current = own->GetAlliancePeriod(GetTargetKunshu());
  // The treaty in force and the extension together may reach 60 but not pass it: with 12 left, 48
  // more is allowed and 49 is refused. A treaty already at 60 cannot be extended.
  return GetTargetKunshu() != own && current >= 0 && current <= 59 && current + m_period <= 60;
}

int CDoumeiAction::GetSuccessChance() {
  return AllianceChance(GetEnvoy(), GetTargetKunshu(), m_gold, m_period, GetLeaderKunshu(), GetTargetRuler());
}

int CDoumeiAction::AskStrategistAdvice() {
  CBushou* s = GetTargetGunshi();
  const CString prompt = FormatWorldMessageEx(
      15073, {}, {m_period, s->GetGunshiValue(), GetLeaderKunshu()->GetAlliancePeriod(GetTargetKunshu())},
      {GetLeaderRuler(), GetTargetRuler()});
  return AskThreeWay(prompt, 15074, 15075, 15076);
}

int CDoumeiAction::AskHumanConsent() {
  return AskYesNo(FormatWorldMessageEx(35032, {}, {m_period, GetLeaderKunshu()->GetAlliancePeriod(GetTargetKunshu())},
                                       {GetLeaderRuler(), GetTargetRuler()}));
}

void CDoumeiAction::ReportAdvice(CBushou* s, int outcome) {
  ShowBushouSpeech(s, FormatWorldMessage(outcome ? 15000 : 15010, {s, GetLeader(), GetEnvoy(), GetTargetRuler()}));
}

int CDoumeiAction::PlayNegotiation() {
  CEnvoySceneScript1 script(GetTargetGunshi());
  CDoumeiDialogue dialogue(GetLeader(), GetEnvoy(), GetTargetKunshu(), m_gold, m_period);
  return PlayScene(script, dialogue);
}

void CDoumeiAction::ExecuteParticipant(CBushou* envoy) {
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  CBushou* ownRuler = GetLeaderRuler();
  CBushou* targetRuler = GetTargetRuler();
  const int before = own->GetFriendship(target);
  // The envoy's experience: 10 for a refused offer, raised to 100 on acceptance.
  int amount = 10;
  if (ResolveNegotiation()) {
    // Must be read before the period is added below. It separates a renewal (history 47081) from a
    // new treaty (47083), and later decides whether the alliance counts rise.
    const bool wasAllied = own->IsAllied(target);
    const int id = wasAllied ? 47081 : 47083;
    AddSidesHistory(own, target, id, id, kServingMask);
    own->AddFriendship(target, 25);
    // Everyone who counts as watching gets the news of the treaty, but the friendship figures are
    // shown only when a player's force is one of the two sides.
    if (IsWatched()) {
      DoShowMessage(FormatWorldMessageEx(35088, {}, {m_period},
                                         {envoy, GetLeader(), ownRuler, targetRuler, GetTargetGunshi()}));
      if (IsPlayerForce(own) || IsPlayerForce(target)) ReportRelation(before);
    }
    // A renewal lengthens the period without counting as another alliance for either force.
    if (!wasAllied) {
      own->AddAllianceCount(1);
      target->AddAllianceCount(1);
    }
    own->AddAlliancePeriod(target, m_period);
    DeliverGold(m_gold);
    ChangeTargetIntimacy(envoy, 1);
    amount = 100;
  } else {
    // A refusal costs 5 friendship and one point of intimacy, but no gold: DeliverGold is called
    // in the accepted branch alone. The failure is told only when the leader, the envoy or the
    // leader's ruler is a player.
    own->SubFriendship(target, 5);
    if (IsPlayerBushou(GetLeader()) || envoy->IsPlayer() || IsPlayerBushou(ownRuler)) {
      DoShowMessage(FormatWorldMessage(35104, {targetRuler}));
      ReportRelation(before);
    }
    ChangeTargetIntimacy(envoy, -1);
  }
  AddExperience(envoy, amount, kPoliticsCode, 0);
}

// ---- 共同 ----

CKyoudouAction::CKyoudouAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, CToshi* city,
                               int gold)
    : CDiplomacyAction(parent, CMD_JOINT_ATTACK, leader, envoy, target), m_city(city ? city : NoneToshi()),
      m_gold(gold) {}

CKyoudouAction::CKyoudouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target,
                               CToshi* city, int gold)
    : CDiplomacyAction(parent, CMD_JOINT_ATTACK, leader, approver, envoy, target),
      m_city(city ? city : NoneToshi()), m_gold(gold) {}

bool CKyoudouAction::Check(int arg) {
  if (!CDiplomacyAction::Check(arg) || !CheckGold(m_gold)) return false;
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  // The target force here is the ally being asked for help, not the enemy; the enemy is whoever
  // holds m_city. That is why a treaty with the target is required. The alliance is tested before
  // the city, so a missing treaty gives reason 4055 even when the city would not do either.
  if (target == own || !own->IsAllied(target)) {
    SetReasonId(4055);
    return false;
  }
  if (!IsJointAttackToshi(own, target, m_city)) {
    SetReasonId(4058);
    return false;
  }
  return true;
}

void CKyoudouAction::GetReasonText(int id, CString& text) {
  // 4023 is set by the shared CheckGold, the other two by Check above. A further SetReasonId in
  // this command needs its id added here, or the text comes from CCommand.
  if (id == 4023 || id == 4055 || id == 4058)
    text = FormatWorldMessage(id);
  else
    CCommand::GetReasonText(id, text);
}

CBushou* CKyoudouAction::GetCityRuler() const { return IsValidToshi(m_city) ? OrNone(m_city->GetRuler()) : NoneBushou(); }

int CKyoudouAction::GetSuccessChance() {
  return JointAttackChance(GetEnvoy(), GetTargetKunshu(), m_city, m_gold, GetLeaderKunshu(), GetTargetRuler());
}

int CKyoudouAction::AskStrategistAdvice() {
  const CString prompt = FormatWorldMessageEx(15078, {}, {GetTargetGunshi()->GetGunshiValue()},
                                              {GetLeaderRuler(), GetCityRuler(), GetTargetRuler(), m_city});
  return AskThreeWay(prompt, 15079, 15080, 15081);
}

int CKyoudouAction::AskHumanConsent() {
  return AskYesNo(FormatWorldMessage(35033, {GetLeaderRuler(), GetCityRuler(), GetTargetRuler(), m_city}));
}

void CKyoudouAction::ReportAdvice(CBushou* s, int outcome) {
  ShowBushouSpeech(s, FormatWorldMessage(outcome ? 15005 : 15015,
                                         {s, GetLeader(), GetEnvoy(), GetTargetRuler(), GetCityRuler()}));
}

int CKyoudouAction::PlayNegotiation() {
  CEnvoySceneScript1 script(GetTargetGunshi());
  CKyoudouDialogue dialogue(GetLeader(), GetEnvoy(), GetTargetKunshu(), m_city, m_gold);
  return PlayScene(script, dialogue);
}

void CKyoudouAction::ExecuteParticipant(CBushou* envoy) {
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  CBushou* ownRuler = GetLeaderRuler();
  CBushou* targetRuler = GetTargetRuler();
  const int before = own->GetFriendship(target);
  if (ResolveNegotiation()) {
    if (IsPlayerForce(own) || IsPlayerForce(target))
      DoShowMessage(FormatWorldMessage(35094, {envoy, GetLeader(), ownRuler, targetRuler, GetTargetGunshi(), m_city}));
    // The ally is only credited with the promise; the plan itself is recorded on the asking force:
    // the period of 6, the partner, the city and the force holding it at this moment. These fields
    // describe one plan and have to be set together.
    target->AddJointPromiseCount(1);
    own->SetJointPeriod(6);
    own->SetJointKunshu(target);
    own->SetAttackTarget(m_city);
    own->SetAttackTargetKunshu(m_city->GetKunshu());
    DeliverGold(m_gold);
    ChangeTargetIntimacy(envoy, 1);
    AddExperience(envoy, 100, kPoliticsCode, 0);
    if (envoy->IsPlayer())
      AddHistoryNow(envoy, FormatWorldMessage(47043, {envoy, targetRuler, m_city}), kServingMask);
    AddSidesHistory(own, target, 47103, 47105, kLeadersMask, m_city);
    // The accepted path ends here; what follows is the refusal, which leaves the gold in the city
    // and records no plan.
    return;
  }
  own->SubFriendship(target, 5);
  if (IsPlayerBushou(GetLeader()) || envoy->IsPlayer() || IsPlayerBushou(ownRuler)) {
    DoShowMessage(FormatWorldMessage(35105, {targetRuler}));
    ReportRelation(before);
  }
  ChangeTargetIntimacy(envoy, -1);
  AddExperience(envoy, 10, kPoliticsCode, 0);
  AddSidesHistory(own, target, 47102, 47101, kLeadersMask, m_city);
}

// ---- 勸告 ----

CKankokuAction::CKankokuAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target)
    : CDiplomacyAction(parent, CMD_DEMAND_SURRENDER, leader, envoy, target) {}

CKankokuAction::CKankokuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target)
    : CDiplomacyAction(parent, CMD_DEMAND_SURRENDER, leader, approver, envoy, target) {}

bool CKankokuAction::Check(int arg) {
  // No gold changes hands, so CheckGold is not called, and no treaty is looked at: an ally can be
  // told to surrender as well.
  return CDiplomacyAction::Check(arg) && GetTargetKunshu() != GetLeaderKunshu();
}

int CKankokuAction::GetSuccessChance() {
  return SurrenderChance(GetEnvoy(), GetTargetKunshu(), GetLeaderKunshu(), GetTargetRuler());
}

int CKankokuAction::AskStrategistAdvice() {
  const CString prompt =
      FormatWorldMessageEx(15082, {}, {GetTargetGunshi()->GetGunshiValue()}, {GetLeaderRuler()});
  return AskThreeWay(prompt, 15083, 15084, 15085);
}

int CKankokuAction::AskHumanConsent() { return AskYesNo(FormatWorldMessage(35034, {GetLeaderRuler()})); }

void CKankokuAction::ReportAdvice(CBushou* s, int outcome) {
  ShowBushouSpeech(s, FormatWorldMessage(outcome ? 15007 : 15018, {s, GetLeader(), GetEnvoy(), GetTargetRuler()}));
}

int CKankokuAction::PlayNegotiation() {
  CEnvoySceneScript2 script(GetTargetGunshi());
  CKankokuDialogue dialogue(GetLeader(), GetEnvoy(), GetTargetKunshu());
  return PlayScene(script, dialogue);
}

void CKankokuAction::ExecuteParticipant(CBushou* envoy) {
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  CBushou* leader = GetLeader();
  CBushou* ownRuler = GetLeaderRuler();
  CBushou* targetRuler = GetTargetRuler();
  if (!ResolveNegotiation()) {
    // Read only on refusal, because an accepted demand ends with the target absorbed and has no
    // friendship left to report.
    const int before = own->GetFriendship(target);
    own->SubFriendship(target, 25);
    if (IsPlayerForce(own)) DoShowMessage(FormatWorldMessage(35106, {targetRuler}));
    if (IsPlayerForce(own) || IsPlayerForce(target)) ReportRelation(before);
    AddExperience(envoy, 10, kPoliticsCode, 0);
    return;
  }
  DoShowMessage(FormatWorldMessage(35096, {envoy, leader, ownRuler, targetRuler, GetTargetGunshi()}));
  if (!targetRuler->IsPlayer() && IsPlayerForce(target))
    ShowBushouSpeech(targetRuler, FormatWorldMessage(35086, {targetRuler, ownRuler}));
  // The cities that pass with the surrender are won by the leader and the
  // envoy who brought it about; every other player's mission loses them.
  // Marking the cities the leader's force already held would credit a
  // mission with cities nobody won and leave the ones won uncounted.
  CToshiList cities(54);
  // The list has to be taken while the target still holds its cities, that is before Absorb at the
  // end.
  target->GetToshiList(cities);
  CBushouList bringers(2);
  bringers.AddTail(leader);
  // A leader who goes as his own envoy is entered once, so the list holds one or two different
  // officers.
  if (envoy != leader) bringers.AddTail(envoy);
  for (CGameObject* o : cities) static_cast<CToshi*>(o)->MarkMissionToshiForList(bringers);
  CKunshu* envoyForce = envoy->GetKunshu();
  // Touches only players whose mission is aimed at the fallen force. Each is given the ruler of
  // the envoy's force as the second mission officer, and those who serve that force also get flag
  // 0x400.
  ForEachPlayerBushou([&](CPlayer* p, CBushou* b) {
    if (p->GetMissionKunshu() != target) return;
    p->SetMissionBushou2(IsValidKunshu(envoyForce) ? envoyForce->GetRulerBushou() : NoneBushou());
    if (b->GetKunshu() == envoyForce) p->SetFlags(0x400);
  });
  for (CBushou* b : {leader, envoy})
    if (b->IsPlayer() && b->GetMissionKunshu() == target) b->SetPlayerFlag200();
  // History first: the target's officers change status when it falls.
  if (envoy->IsPlayer())
    AddHistoryNow(envoy, FormatWorldMessage(47034, {envoy, ownRuler, targetRuler}), kServingMask);
  // Each player falls into one of three groups. The winners get one entry, third forces get one
  // that every status may receive, and the target's players get two: 47037 for those serving and
  // 47008 for all. A player envoy of the winning force has both 47034 and 47036.
  ForEachPlayerBushou([&](CPlayer*, CBushou* b) {
    if (b->GetKunshu() == own) {
      AddHistoryNow(b, FormatWorldMessage(47036, {b, ownRuler, targetRuler}), kServingMask);
    } else if (b->GetKunshu() == target) {
      AddHistoryNow(b, FormatWorldMessage(47037, {b, targetRuler, ownRuler}), kServingMask);
      AddHistoryNow(b, FormatWorldMessage(47008, {b, targetRuler, ownRuler}), kEveryoneMask);
    } else {
      AddHistoryNow(b, FormatWorldMessage(47046, {b, targetRuler, ownRuler}), kEveryoneMask);
    }
  });
  // Must stay behind the city marks, the mission tests and the history, all of which still compare
  // with the target as a separate force.
  own->Absorb(target);
  AddExperience(envoy, 100, kPoliticsCode, 0);
}

// ---- 毀約 ----

CKiyakuAction::CKiyakuAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target)
    : CDiplomacyAction(parent, CMD_BREAK_TREATY, leader, envoy, target) {}

CKiyakuAction::CKiyakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target)
    : CDiplomacyAction(parent, CMD_BREAK_TREATY, leader, approver, envoy, target) {}

bool CKiyakuAction::Check(int arg) {
  if (!CDiplomacyAction::Check(arg)) return false;
  CKunshu* own = GetLeaderKunshu();
  return GetTargetKunshu() != own && own->IsAllied(GetTargetKunshu());
}

int CKiyakuAction::PlayNegotiation() {
  CEnvoySceneScript3 script(GetTargetGunshi());
  CKiyakuDialogue dialogue(GetEnvoy(), GetTargetKunshu());
  return PlayScene(script, dialogue);
}

void CKiyakuAction::ExecuteParticipant(CBushou* envoy) {
  CKunshu* own = GetLeaderKunshu();
  CKunshu* target = GetTargetKunshu();
  CBushou* leader = GetLeader();
  CBushou* ownRuler = GetLeaderRuler();
  CBushou* targetRuler = GetTargetRuler();
  const int before = own->GetFriendship(target);
  ResolveNegotiation();  // a notice: it is carried out whatever is said
  own->EndAlliance(target);
  // The breach is counted for both forces, not just for the one that breaks the treaty.
  own->AddBreachCount(1);
  target->AddBreachCount(1);
  own->SubFriendship(target, 25);
  CBushouList officers(50);
  own->GetBushouList(officers);
  // Cleared on each run, so the loyalty message below depends on this run's losses alone.
  m_loyaltyLost = 0;
  for (CGameObject* o : officers) {
    auto* b = static_cast<CBushou*>(o);
    // The ruler and the leader of the mission keep their loyalty. An envoy who is not the leader
    // is treated like any other officer of the force.
    if (b == own->GetRulerBushou() || b == leader) continue;
    // Multiplied before dividing, so less is lost to rounding: duty 10 gives 20 / 3 = 6 before the
    // random part, where 2 * (10 / 3) would also give 6 but duty 5 would fall from 3 to 2. Duty 0
    // or 1 adds nothing, so the loss can be 0 and the flag stays unset.
    const int loss = 2 * b->GetDuty() / 3 + Random(3, 0);
    b->SubLoyalty(loss);
    if (loss > 0) m_loyaltyLost = 1;
  }
  if (IsWatched()) {
    DoShowMessage(FormatWorldMessage(35098, {envoy, leader, ownRuler, targetRuler, GetTargetGunshi()}));
    if (IsPlayerForce(own) || IsPlayerForce(target)) ReportRelation(before);
  }
  AddExperience(envoy, 25, kPoliticsCode, 0);
  // Told to a player's own force alone, after the news of the breach, and only when at least one
  // officer lost loyalty.
  if (IsPlayerForce(own) && m_loyaltyLost) DoShowMessage(FormatWorldMessage(35103, {ownRuler}));
  AddSidesHistory(own, target, 47016, 47015, kServingMask);
}
