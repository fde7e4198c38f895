/*
 * Carries out five stratagems against a foreign city or officer: winning over, rumour, ambush,
 * sabotage and espionage. The base class runs what they share, namely target check, advice,
 * approval, consent and the friendship penalty, while the derived classes supply the chance, the
 * advice text and Carry, which applies the result. The target is held as a general game object,
 * and the command index decides whether it must be a city or an officer. Check, the target lists
 * and the skilled spy's choice of neighbours all go through IsStratagemTarget, so a change there
 * reaches all three.
 */
#include "commands/actions/StratagemActions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Player.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Message numbers per command, found by index and not by position. Leader and participant share
// the consent group: the leader asks, the participant is given the yes or no question, and his
// acceptance or refusal follows. The designated initialisers must stay in the order in which the
// struct declares its fields.
constexpr CStratagemAction::Texts kTexts[4] = {
    {.index = CMD_WIN_OVER,
     .adviceSuccess = 7000,
     .adviceFailure = 7010,
     .proposal = 14020,
     .consentAsk = 7020,
     .consentQuestion = 7021,
     .consentAccept = 7023,
     .refusal = 7024,
     .refusalReply = 7027},
    {.index = CMD_RUMOR,
     .adviceSuccess = 7043,
     .adviceFailure = 7047,
     .proposal = 14021,
     .consentAsk = 7052,
     .consentQuestion = 7053,
     .consentAccept = 7055,
     .refusal = 7056,
     .refusalReply = 7059},
    {.index = CMD_AMBUSH,
     .adviceSuccess = 8000,
     .adviceFailure = 8010,
     .proposal = 14022,
     .consentAsk = 8020,
     .consentQuestion = 8021,
     .consentAccept = 8023,
     .refusal = 8024,
     .refusalReply = 8027},
    {.index = CMD_SABOTAGE,
     .adviceSuccess = 8036,
     .adviceFailure = 8040,
     .proposal = 14023,
     .consentAsk = 8044,
     .consentQuestion = 8045,
     .consentAccept = 8047,
     .refusal = 8048,
     .refusalReply = 8051},
};

// Kept apart from kTexts because CChouhouAction overrides GetTexts to return it; the base lookup
// would throw for this command. The -1 stands for no proposal line.
constexpr CStratagemAction::Texts kEspionageTexts = {.index = CMD_ESPIONAGE,
                                                     .adviceSuccess = 10000,
                                                     .adviceFailure = 10014,
                                                     .proposal = -1,
                                                     .consentAsk = 10029,
                                                     .consentQuestion = 10030,
                                                     .consentAccept = 10032,
                                                     .refusal = 10035,
                                                     .refusalReply = 10037};

// Must agree with the kind of object a command is given: it selects the cast in IsStratagemTarget
// and the list that CollectStratagemTargets walks through.
bool IsCityStratagem(int index) { return index == CMD_RUMOR || index == CMD_SABOTAGE || index == CMD_ESPIONAGE; }

// These two answer with the none-object for an invalid argument, so callers can pass the result on
// without a null test.
CKunshu* OwnerOf(const CToshi* city) { return IsValidToshi(city) ? city->GetKunshu() : NoneKunshu(); }
CBushou* RulerOf(const CKunshu* force) { return IsValidKunshu(force) ? force->GetRuler() : NoneBushou(); }

// Status bits: ruler 1, governor 2, strategist 4, general 8. Thus 0x05 is 1 + 4 and 0x0A is 2 + 8.
constexpr int kRulerOrStrategist = 0x05, kGovernor = 0x02, kGovernorOrGeneral = 0x0A;

}  // namespace

// ---- targets ----

int IsBushouInReach(const CBushou* s, const CBushou* o) {
  if (!IsValidBushou(s) || !IsValidBushou(o) || !o->IsActive()) return 0;
  CToshi* city = o->GetToshi();
  // Any single tie is enough: the officer's liking for the other, some knowledge of the other's
  // city, or standing in the same city. Failing these, the next line still accepts a city held by
  // the officer's own force.
  if (s->GetIntimacy(o) > 0 || s->GetToshiKnowledge(city) > 0 || city == s->GetToshi()) return 1;
  return IsValidToshi(city) && IsValidKunshu(s->GetKunshu()) && city->GetKunshu() == s->GetKunshu() ? 1 : 0;
}

int IsStratagemTarget(int index, CBushou* officer, CGameObject* candidate) {
  if (!IsValidBushou(officer) || !candidate) return 0;
  CKunshu* force = officer->GetKunshu();
  if (index == CMD_ESPIONAGE) {
    // Not where he stands, not fully known yet, not his own force's; a
    // free officer may spy anywhere else.
    auto* city = dynamic_cast<CToshi*>(candidate);
    // Knowledge above 5 counts as full. A successful spy writes 6, so a city he has just scouted
    // drops out of the targets for as long as its value stays that high.
    if (!IsValidToshi(city) || city == officer->GetToshi() || officer->GetToshiKnowledge(city) > 5) return 0;
    return IsValidKunshu(force) && city->GetKunshu() == force ? 0 : 1;
  }
  if (IsCityStratagem(index)) {
    auto* city = dynamic_cast<CToshi*>(candidate);
    // Unlike espionage, rumour and sabotage need a city with an owner, and the owner has to be
    // another force.
    if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->GetKunshu() == force) return 0;
    // Some knowledge of the city is required, which a successful espionage provides.
    return officer->GetToshiKnowledge(city) > 0 ? 1 : 0;
  }
  if (index != CMD_AMBUSH && index != CMD_WIN_OVER) return 0;
  auto* t = dynamic_cast<CBushou*>(candidate);
  if (!IsValidBushou(t) || t == officer) return 0;
  // Winning over uses 0x0E and so leaves out rulers; ambush uses 0x0F, which lets a ruler be a
  // target as well.
  if (!t->IsStatusIn(index == CMD_WIN_OVER ? 0x0E : 0x0F)) return 0;
  // One already working for the force may be taken up again only once his
  // months have begun to run out.
  if (index == CMD_AMBUSH && IsValidKunshu(force) && t->GetSleeperKunshu() == force && t->GetSleeperMonths() >= 6)
    return 0;
  if (index == CMD_WIN_OVER && IsValidKunshu(force) && t->GetLobbyKunshu() == force && t->GetLobbyMonths() >= 6)
    return 0;
  if (t->GetKunshu() == force) return 0;
  return IsBushouInReach(officer, t);
}

int CollectStratagemTargets(int index, CBushou* officer, CGameObjectList& out) {
  // Whatever the caller's list held is dropped, so the returned count covers this search alone.
  out.RemoveAll();
  if (IsCityStratagem(index)) {
    CToshiList all(54);
    all.SetAll();
    for (CGameObject* o : all)
      if (IsStratagemTarget(index, officer, o)) out.AddTail(o);
  } else {
    CBushouList all(620);
    all.SetAll();
    for (CGameObject* o : all)
      if (IsStratagemTarget(index, officer, o)) out.AddTail(o);
  }
  return out.GetCount();
}

// ---- chances ----

int SabotageChance(const CBushou* p, const CToshi* t) {
  if (!IsValidBushou(p) || !IsValidToshi(t)) return 0;
  // Intelligence 80, reputation 200 and public order 70 give 80 + 20 - 70 = 30, and so a chance of
  // 40. A shortfall is quartered to leave a weak agent a slim chance: intelligence 50 without
  // reputation against the same order gives -20, then -5 + 10 = 5. From -40 downwards nothing
  // remains.
  const int c = MaxInt(p->GetIntelligence(), 10) + p->GetToshiReputation(t) / 10 - t->GetPublicOrder();
  return ClampInt((c > 0 ? c : c / 4) + 10, 0, 100);
}

int RumorChance(const CBushou* p, const CToshi* t, bool estimate) {
  if (!IsValidBushou(p) || !IsValidToshi(t)) return 0;
  // Every defender counts, whether or not he has worked this month.
  CBushouList defenders(50);
  // The estimate adds the ruler to the defenders, the real attempt does not. As only the highest
  // intelligence counts, the forecast can't exceed the real chance on the same state of the city.
  defenders.SetToshiBushou(t, BushouStatusIn, CRangeFilterArgs(estimate ? 0x0F : 0x0E, 0), 0);
  // An empty or dull city still defends with an intelligence of 30.
  int d = 30;
  for (CGameObject* o : defenders) d = MaxInt(d, static_cast<CBushou*>(o)->GetIntelligence());
  // Intelligence 90, reputation 100 and a best defender of 80 give 10 + 90 - 40 - 15 = 45. With
  // public order 60 the chance is then 45 * 45 * 4 / 100 = 81. The cap of 50 limits what skill
  // alone can do: at order 80 even the best agent stays at 50 percent. Order of 105 or more leaves
  // no chance.
  const int a = ClampInt(p->GetToshiReputation(t) / 10 + p->GetIntelligence() - d / 2 - 15, 0, 50);
  return ClampInt((105 - t->GetPublicOrder()) * a * 4 / 100, 0, 100);
}

int AmbushChance(const CBushou* p, const CBushou* t) {
  if (!IsValidBushou(p) || !IsValidBushou(t)) return 0;
  // The target's intelligence counts half: 90 against 70 gives 90 - 35 - 15 = 40. Both sides are
  // raised to at least 10 before the sum.
  return ClampInt(MaxInt(p->GetIntelligence(), 10) - MaxInt(t->GetIntelligence(), 10) / 2 - 15, 0, 100);
}

int WinOverChance(CBushou* p, CBushou* t) {
  if (!IsValidBushou(p) || !IsValidBushou(t)) return 0;
  CBushou* disliked = t->GetDislikedBushou();
  if (IsValidBushou(disliked) && (disliked == p || disliked == t->GetRuler())) return 0;
  return GetSwayChance(p, t, p->GetIntelligence());
}

// Not clamped like the other formulas: intelligence 45 gives 75, and anything from 70 upwards
// gives 100 or more.
int EspionageChance(const CBushou* p) { return IsValidBushou(p) ? p->GetIntelligence() + 30 : 0; }

// Turns the chance and a second draw r into a strength from 1 to 3. A draw of 50 means 2 at chance
// 40 or 30 but only 1 at chance 15, and at a chance of 20 or less strength 3 is out of reach.
int RumorDegree(int chance, int r) {
  if (chance > 35) return r <= 20 ? 1 : r <= 70 ? 2 : 3;
  if (chance > 20) return r <= 40 ? 1 : r <= 90 ? 2 : 3;
  return r <= 80 ? 1 : 2;
}

// ---- the shared skeleton ----

CStratagemAction::CStratagemAction(CTask* parent, int index, CBushou* leader, CBushou* participant,
                                   CGameObject* target)
    : CGroupCommandAction(parent, index, leader, participant), m_target(target) {}

CStratagemAction::CStratagemAction(CTask* parent, int index, CBushou* leader, CBushou* approver,
                                   CBushou* participant, CGameObject* target)
    : CGroupCommandAction(parent, index, leader, approver, participant), m_target(target) {}

const CStratagemAction::Texts& CStratagemAction::GetTexts() const {
  for (const Texts& t : kTexts)
    if (t.index == GetCommandIndex()) return t;
  // A command without a row stops here with an exception instead of speaking another stratagem's
  // lines.
  throw std::out_of_range("no stratagem texts for command " + std::to_string(GetCommandIndex()));
}

bool CStratagemAction::Check(int arg) {
  if (!CGroupCommandAction::Check(arg)) return false;
  // The target is judged again with the leader's present knowledge and force, not as it was when
  // chosen from a list. A null target fails here too.
  return IsStratagemTarget(GetCommandIndex(), GetLeader(), m_target) != 0;
}

// A null target or one of the wrong kind gives the none-object, since dynamic_cast answers null in
// both cases.
CToshi* CStratagemAction::TargetCity() const {
  auto* city = dynamic_cast<CToshi*>(m_target);
  return city ? city : NoneToshi();
}

CBushou* CStratagemAction::TargetOfficer() const {
  auto* b = dynamic_cast<CBushou*>(m_target);
  return b ? b : NoneBushou();
}

CKunshu* CStratagemAction::GetTargetKunshu() const {
  if (auto* city = dynamic_cast<CToshi*>(m_target)) return OwnerOf(city);
  if (auto* b = dynamic_cast<CBushou*>(m_target)) return IsValidBushou(b) ? b->GetKunshu() : NoneKunshu();
  return NoneKunshu();
}

// The forecast looks at the first participant alone.
int CStratagemAction::GetSuccessChance() { return ChanceFor(GetFirstParticipant()); }

// The outcome selects only the message number; the text is built by the derived class, because the
// commands fill their messages with different arguments.
void CStratagemAction::ReportAdvice(CBushou* strategist, int outcome) {
  const Texts& t = GetTexts();
  ShowBushouSpeech(strategist, AdviceText(outcome ? t.adviceSuccess : t.adviceFailure, strategist,
                                          GetFirstParticipant()));
}

int CStratagemAction::AskApproval() {
  CBushou* proposer = GetProposer();
  CBushou* approver = GetApprover();
  const Texts& t = GetTexts();
  // The proposal is spoken as soon as either side is a human player, but only a human approver
  // gets the dialog; a computer approver is left to the base class.
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(t.proposal, {proposer, approver, m_target}));
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  const CString proposal = FormatWorldMessage(t.proposal, {proposer, approver, m_target});
  // Only the answer 1 approves; every other result of the dialog counts as a refusal.
  return CommandServices().approvals->AskStratagem(*this, proposal) == 1 ? 1 : 0;
}

int CStratagemAction::AskParticipantConsent(CBushou* p) {
  if (!IsPlayerBushou(p)) return CGroupCommandAction::AskParticipantConsent(p);
  CBushou* leader = GetLeader();
  const Texts& t = GetTexts();
  ShowBushouSpeech(leader, FormatWorldMessage(t.consentAsk, {leader, p, m_target}));
  // Refusing returns without a word here, because the refusal lines are spoken in
  // OnParticipantRefused.
  if (!AskYesNo(FormatWorldMessage(t.consentQuestion, {leader, m_target}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(t.consentAccept, {p, leader, m_target}));
  return 1;
}

void CStratagemAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  const Texts& t = GetTexts();
  ShowBushouSpeech(p, FormatWorldMessage(t.refusal, {p, leader, m_target}));
  ShowBushouSpeech(leader, FormatWorldMessage(t.refusalReply, {leader, p, m_target}));
}

void CStratagemAction::ExecuteParticipant(CBushou* p) {
  if (!IsValidBushou(p)) return;
  Carry(p);
}

// Takes one point of friendship, and only between allies. It returns the value from before the
// loss, or -1 when there are not two different valid forces, and ReportFriendship relies on that
// mark.
int CStratagemAction::PenalizeFriendship() {
  CKunshu* mine = GetLeader()->GetKunshu();
  CKunshu* theirs = GetTargetKunshu();
  if (!IsValidKunshu(mine) || !IsValidKunshu(theirs) || mine == theirs) return -1;
  const int before = mine->GetFriendship(theirs);
  if (mine->IsAllied(theirs)) mine->SubFriendship(theirs, 1);
  return before;
}

// The plain failure: the friendship penalty; a player involved hears the
// participant's report, the announcement and the friendship change.
void CStratagemAction::Fail(CBushou* p, bool involved, int speech, int announcement) {
  // The penalty comes before the early return, so it also falls on attempts no player has a part
  // in.
  const int before = PenalizeFriendship();
  if (!involved) return;
  ShowBushouSpeech(p, FormatWorldMessage(speech, {p, GetLeader(), m_target}));
  DoShowMessage(FormatWorldMessage(announcement, {m_target}));
  ReportFriendship(before);
}

// Shows nothing when the friendship did not change.
void CStratagemAction::ReportFriendship(int before) {
  CKunshu* mine = GetLeader()->GetKunshu();
  CKunshu* theirs = GetTargetKunshu();
  // The test for a negative value must come first: it keeps the friendship lookup from being made
  // on an invalid force.
  if (before < 0 || mine->GetFriendship(theirs) == before) return;
  ReportKunshuRelationChange(mine, theirs, before, 87);
}

// Decides whether the result at a city is announced. A human ruler or strategist is enough when
// either city belongs to a player's force. A governor is enough when either is a player's city, a
// general only when that is the target.
int CStratagemAction::IsCityNews(const CToshi* target) const {
  CToshi* exec = GetExecutingToshi();
  if ((IsPlayerForce(OwnerOf(exec)) || IsPlayerForce(OwnerOf(target))) && AnyPlayerBushouIn(kRulerOrStrategist))
    return 1;
  if (IsPlayerCity(exec) && AnyPlayerBushouIn(kGovernor)) return 1;
  return IsPlayerCity(target) && AnyPlayerBushouIn(kGovernorOrGeneral) ? 1 : 0;
}

// The target's half of the news, with IsLeaderSideNews as the other half. Ambush and winning over
// test them separately, so each side gets its own message.
int CStratagemAction::IsTargetSideNews(const CBushou* target) const {
  if (!IsValidBushou(target)) return 0;
  if (IsPlayerForce(target->GetKunshu()) && AnyPlayerBushouIn(kRulerOrStrategist)) return 1;
  return IsPlayerCity(target->GetToshi()) && AnyPlayerBushouIn(kGovernorOrGeneral) ? 1 : 0;
}

int CStratagemAction::IsLeaderSideNews() const {
  if (IsPlayerForce(GetLeader()->GetKunshu()) && AnyPlayerBushouIn(kRulerOrStrategist)) return 1;
  return IsPlayerCity(GetExecutingToshi()) && AnyPlayerBushouIn(kGovernor) ? 1 : 0;
}

// ---- 破壞 ----

CHakaiAction::CHakaiAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target)
    : CStratagemAction(parent, CMD_SABOTAGE, leader, participant, target) {}
CHakaiAction::CHakaiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant, CToshi* target)
    : CStratagemAction(parent, CMD_SABOTAGE, leader, approver, participant, target) {}

CToshi* CHakaiAction::GetTargetToshi() const { return TargetCity(); }

int CHakaiAction::ChanceFor(CBushou* p) { return SabotageChance(p, GetTargetToshi()); }

CString CHakaiAction::AdviceText(int id, CBushou* s, CBushou* p) {
  return FormatWorldMessage(id, {s, GetLeader(), p, GetTargetToshi()});
}

void CHakaiAction::Carry(CBushou* p) {
  CBushou* leader = GetLeader();
  CToshi* t = GetTargetToshi();
  const bool involved = IsPlayerInvolved(p) != 0;
  if (Chance(ChanceFor(p), 1)) {
    // The amount drives both effects: with intelligence 80 and a draw of 10 it is 60 + 10 + 16 =
    // 86, which lowers the defence by 43 and gives 86 experience. Intelligence below 30 counts as
    // 30.
    const int amount = 60 + Random(20, 0) + MaxInt(p->GetIntelligence(), 30) / 5;
    t->SubDefence(amount / 2);
    if (involved) ShowBushouSpeech(p, FormatWorldMessage(8053, {p, leader, t}));
    if (IsCityNews(t))
      DoShowMessage(FormatWorldMessage(8057, {p, leader, t, leader->GetKunshu(), t->GetKunshu()}));
    AddExperience(p, amount, 17, 0);
    return;
  }
  Fail(p, involved, 8055, 8059);
  // A failed attempt still teaches a little, at a flat 10.
  AddExperience(p, 10, 17, 0);
}

// ---- 流言 ----

CRyuugenAction::CRyuugenAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target)
    : CStratagemAction(parent, CMD_RUMOR, leader, participant, target) {}
CRyuugenAction::CRyuugenAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant,
                               CToshi* target)
    : CStratagemAction(parent, CMD_RUMOR, leader, approver, participant, target) {}

CToshi* CRyuugenAction::GetTargetToshi() const { return TargetCity(); }

int CRyuugenAction::ChanceFor(CBushou* p) { return RumorChance(p, GetTargetToshi(), false); }
// The strategist reckons with every officer of the city.
int CRyuugenAction::GetSuccessChance() { return RumorChance(GetFirstParticipant(), GetTargetToshi(), true); }

CString CRyuugenAction::AdviceText(int id, CBushou* s, CBushou* p) {
  CToshi* t = GetTargetToshi();
  return FormatWorldMessage(id, {s, GetLeader(), p, t->GetKunshu(), t});
}

void CRyuugenAction::Carry(CBushou* p) {
  CBushou* leader = GetLeader();
  CToshi* t = GetTargetToshi();
  // The owner is used later without a test of its own; IsStratagemTarget accepts only cities that
  // have a valid one.
  CKunshu* owner = t->GetKunshu();
  CBushou* ruler = RulerOf(owner);
  const bool involved = IsPlayerInvolved(p) != 0;
  if (involved) ShowBushouSpeech(p, FormatWorldMessage(7061, {p, ruler, t}));
  CBushouList defenders(50);
  // The same mask as in the real chance, so a ruler in the city is never the one who loses
  // loyalty.
  defenders.SetToshiBushou(t, BushouStatusIn, CRangeFilterArgs(0x0E, 0), 0);
  // Computed once and kept: it serves the success draw and then the strength, and a second call
  // after the loss of public order would give another value.
  const int chance = ChanceFor(p);
  if (Chance(chance, 1)) {
    if (involved) ShowCommonerText(FormatWorldMessage(7062, {ruler, p, t}), -1);
    const int degree = RumorDegree(chance, Random(101, 0));
    // Strength 2 costs the city 10 public order and one random officer at least 6 loyalty, and
    // brings the participant 100 experience.
    t->SubPublicOrder(5 * degree);
    // A city without a governor, strategist or general has nobody to pick, so only its public
    // order suffers.
    if (!defenders.IsEmpty()) {
      auto* d = static_cast<CBushou*>(defenders.GetRandom());
      d->SubLoyalty(3 * degree + Random(3, 0));
      if (involved) ShowBushouSpeech(d, FormatWorldMessage(7064, {d, ruler, p, t}));
    }
    if (involved) ShowBushouSpeech(p, FormatWorldMessage(7066, {p, leader, t}));
    if (IsCityNews(t)) DoShowMessage(FormatWorldMessage(7070, {p, leader, t, leader->GetKunshu(), owner}));
    AddExperience(p, 20 * degree + 60, 15, 0);
    return;
  }
  if (involved) ShowCommonerText(FormatWorldMessage(7063, {ruler, p, t}), -1);
  Fail(p, involved, 7068, 7072);
  AddExperience(p, 10, 15, 0);
}

// ---- 埋伏 ----

CMaifukuAction::CMaifukuAction(CTask* parent, CBushou* leader, CBushou* participant, CBushou* target)
    : CStratagemAction(parent, CMD_AMBUSH, leader, participant, target) {}
CMaifukuAction::CMaifukuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant,
                               CBushou* target)
    : CStratagemAction(parent, CMD_AMBUSH, leader, approver, participant, target) {}

CBushou* CMaifukuAction::GetTargetBushou() const { return TargetOfficer(); }

int CMaifukuAction::ChanceFor(CBushou* p) { return AmbushChance(p, GetTargetBushou()); }

CString CMaifukuAction::AdviceText(int id, CBushou* s, CBushou* p) {
  CBushou* t = GetTargetBushou();
  return FormatWorldMessage(id, {s, GetLeader(), p, t, GetLeader()->GetKunshu(), t->GetSleeperKunshu()});
}

void CMaifukuAction::Carry(CBushou* p) {
  CBushou* leader = GetLeader();
  CBushou* t = GetTargetBushou();
  CKunshu* mine = leader->GetKunshu();
  CKunshu* theirs = t->GetKunshu();
  const bool involved = IsPlayerInvolved(p) != 0;
  // Comes before the draw, so the target's side gets this notice whether or not the attempt works.
  // The message is given only the city, neither the officer nor the force behind it.
  if (IsTargetSideNews(t)) DoShowMessage(FormatWorldMessage(8033, {t->GetToshi()}));
  if (Chance(ChanceFor(p), 1)) {
    // The sleeper works for the leader's force. Once planted, the month test in IsStratagemTarget
    // governs when the same force may choose him again.
    t->PlantAsSleeper(mine);
    if (involved) ShowBushouSpeech(p, FormatWorldMessage(8029, {p, leader, t}));
    if (IsLeaderSideNews()) DoShowMessage(FormatWorldMessage(8034, {p, leader, t, mine, theirs}));
    AddExperience(p, 100, 15, 0);
    return;
  }
  Fail(p, involved, 8031, 8035);
  AddExperience(p, 10, 15, 0);
}

// ---- 攏絡 ----

CRourakuAction::CRourakuAction(CTask* parent, CBushou* leader, CBushou* participant, CBushou* target)
    : CStratagemAction(parent, CMD_WIN_OVER, leader, participant, target) {}
CRourakuAction::CRourakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant,
                               CBushou* target)
    : CStratagemAction(parent, CMD_WIN_OVER, leader, approver, participant, target) {}

CBushou* CRourakuAction::GetTargetBushou() const { return TargetOfficer(); }

int CRourakuAction::ChanceFor(CBushou* p) { return WinOverChance(p, GetTargetBushou()); }

CString CRourakuAction::AdviceText(int id, CBushou* s, CBushou* p) {
  CBushou* t = GetTargetBushou();
  return FormatWorldMessage(id, {s, GetLeader(), p, t, GetLeader()->GetKunshu(), t->GetLobbyKunshu()});
}

void CRourakuAction::Carry(CBushou* p) {
  CBushou* leader = GetLeader();
  CBushou* t = GetTargetBushou();
  CKunshu* mine = leader->GetKunshu();
  CKunshu* theirs = t->GetKunshu();
  CBushou* ruler = t->GetRuler();
  CBushou* myRuler = RulerOf(mine);
  const bool involved = IsPlayerInvolved(p) != 0;
  // Wider than involved: a human target follows the conversation even when he has no part in the
  // stratagem itself.
  const bool anyPlayer = involved || IsPlayerBushou(t);
  if (anyPlayer) ShowBushouSpeech(p, FormatWorldMessage(7029, {p, t, myRuler, ruler}));
  // A player's officer answers for himself.
  const bool success = IsPlayerBushou(t) ? AskYesNo(FormatWorldMessage(7030, {p, myRuler})) != 0
                                         : Chance(ChanceFor(p), 1) != 0;
  if (success) {
    const int year = GetYear(), month = GetMonth();
    CGameData* d = Data();
    // Goes through the player slots, so only human officers get an entry. The leader is tested
    // first, and one who carries out his own plan gets the leader's entry and not both.
    for (int slot = 0; d && slot < 8; ++slot) {
      CBushou* b = d->GetPlayer(slot)->GetBushou();
      if (!IsValidBushou(b)) continue;
      if (b == leader)
        b->AddHistory(FormatWorldMessage(47108, {b, RulerOf(theirs), t}), 0, 15, year, month);
      else if (b == p)
        b->AddHistory(FormatWorldMessage(47109, {b, leader, t}), 0, 15, year, month);
    }
    if (IsPlayerBushou(t)) t->AddHistory(FormatWorldMessage(47110, {t, myRuler, p}), 0, 14, year, month);
    // The target stays in his own force; he is only marked as lobbied by the leader's.
    t->StartLobby(mine);
    t->AddIntimacy(p, 1);
    if (anyPlayer) {
      ShowBushouSpeech(t, FormatWorldMessage(7031, {t, p, ruler, myRuler}));
      ShowBushouSpeech(p, FormatWorldMessage(7032, {p, t, myRuler, ruler}));
    }
    AddExperience(p, 100, 15, 0);
  } else {
    t->SubIntimacy(p, 1);
    // Fail is not used here because the target speaks first and a human target has to hear both
    // lines. The penalty is the same, and its report is left to the involved side.
    const int before = PenalizeFriendship();
    if (anyPlayer) {
      ShowBushouSpeech(t, FormatWorldMessage(7035, {t, p, ruler, myRuler}));
      ShowBushouSpeech(p, FormatWorldMessage(7037, {p, t, myRuler, ruler}));
    }
    if (involved) {
      DoShowMessage(FormatWorldMessage(7042, {t}));
      ReportFriendship(before);
    }
    AddExperience(p, 10, 15, 0);
  }
  // A human target already knows from the conversation, so this notice is for other players on his
  // side. It appears after failure as well, while the leader's side below hears only of success.
  if (!IsPlayerBushou(t) && IsTargetSideNews(t)) DoShowMessage(FormatWorldMessage(7040, {t, ruler, t->GetToshi()}));
  if (success && IsLeaderSideNews()) DoShowMessage(FormatWorldMessage(7041, {p, leader, t, mine, theirs}));
}

// ---- 諜報 ----

CChouhouAction::CChouhouAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target)
    : CStratagemAction(parent, CMD_ESPIONAGE, leader, participant, target) {}

CToshi* CChouhouAction::GetTargetToshi() const { return TargetCity(); }

const CStratagemAction::Texts& CChouhouAction::GetTexts() const { return kEspionageTexts; }

void CChouhouAction::GetReasonText(int id, CString& text) {
  if (id == 4050)
    text = FormatWorldMessage(id);
  else
    CStratagemAction::GetReasonText(id, text);
}

int CChouhouAction::ChanceFor(CBushou* p) { return EspionageChance(p); }

CString CChouhouAction::AdviceText(int id, CBushou* s, CBushou* p) {
  return FormatWorldMessage(id, {s, GetLeader(), p, GetTargetToshi()});
}

void CChouhouAction::Carry(CBushou* p) {
  CBushou* leader = GetLeader();
  CToshi* t = GetTargetToshi();
  const bool involved = IsPlayerInvolved(p) != 0;
  // Failed espionage doesn't go through Fail, so it costs no friendship between the forces, and
  // the participant gets 5 experience instead of 10.
  if (!Chance(ChanceFor(p), 1)) {
    if (involved) {
      ShowBushouSpeech(p, FormatWorldMessage(10039, {p, leader, t}));
      DoShowMessage(FormatWorldMessage(10043, {t}));
    }
    AddExperience(p, 5, 15, 0);
    return;
  }
  if (involved) ShowBushouSpeech(p, FormatWorldMessage(10038, {p, leader, t}));
  // The spy's own skill, 諜報 (bit 0 of the skill table, the skill the
  // espionage dialog shows for him), not 發明 (bit 1).
  if (p->HasSkill(kSkillSpy)) {
    // The skilled spy also looks round up to three neighbours.
    CToshiList neighbours(54), seen(54);
    // Neighbours pass the same target rule, seen from the leader, so none of the extra places is
    // spent on a city he knows fully or one of his own force.
    t->GetNeighbours(neighbours);
    for (CGameObject* o : neighbours)
      if (IsStratagemTarget(CMD_ESPIONAGE, leader, o)) seen.AddTail(o);
    // The shuffle must come before the cut, or the same first neighbours would be scouted every
    // time.
    seen.Shuffle(1);
    seen.Truncate(MinInt(seen.GetCount(), Random(3, 0) + 1));
    // Added after the cut, so the city he was sent to can't be dropped and is named first in the
    // message.
    seen.AddHead(t);
    CString names;
    for (CGameObject* o : seen) {
      auto* city = static_cast<CToshi*>(o);
      // The knowledge goes to the leader, not to the participant who did the spying. The value 6
      // is the first that the target rule treats as fully known.
      leader->SetToshiKnowledge(city, 6);
      names += city->GetName();
      names += "  ";
    }
    if (involved) DoShowMessage(FormatWorldMessageEx(10042, {names.GetString()}, {}));
  } else {
    // Without the skill only the target itself becomes known, at the same level.
    leader->SetToshiKnowledge(t, 6);
    if (involved) DoShowMessage(FormatWorldMessage(10041, {t}));
  }
  AddExperience(p, 25, 15, 0);
}
