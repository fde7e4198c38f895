/*
 * Carries an action through its steps and holds the rules for consent, advice, cost and reward
 * that actions share. Run begins on one step and executes on later ones, finishing when Execute
 * returns 0. A group action's Start settles approval first, then asks the participants; those who
 * refuse move to a second list. PayCosts and AddExperience then work on leader and participants.
 * Chances are whole percentages, and a keyed draw lets advice and outcome rest on the same roll.
 */
#include "turn/CommandAction.h"

#include "turn/OfficerSeam.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Player.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

// ---- CCommandAction ----

void CCommandAction::Run() {
  // States 0 to 2 are kept and fall to the default case, which only returns control to the parent.
  // Any other state that is not a real step restarts at kBegin.
  if (m_state < 0 || m_state > kExecute || (m_state >= 3 && m_state < kBegin)) m_state = kBegin;
  switch (m_state) {
    case kBegin:
      // The first step only begins: the action is executed from the next
      // step on, so whatever Begin shows is drawn before it acts.
      Begin();
      m_state = kExecute;
      return;
    case kExecute:
      // A nonzero result means unfinished: the state stays at kExecute and Execute is called again
      // on the next step.
      if (Execute()) return;
      Finish();
      m_state = 0;
      [[fallthrough]];
    default:
      SetNext(GetParent(), 0);
  }
}

void CCommandAction::ReportJoined(CBushou* officer, CToshi* city) {
  if (IsPlayerBushou(officer)) DoShowMessage(FormatWorldMessage(13048, {officer, city}));
}

int CCommandAction::AskRecruitConsent(CBushou* recruiter, CBushou* /*officer*/) {
  CString text;
  text.Format("答應%s錄用的邀請嗎？", recruiter->GetName());
  return AskYesNo(text);
}

void CCommandAction::ReportFled(CBushou* officer, CToshi* destination, CToshi* city) {
  DoShowMessage(FormatWorldMessage(13047, {officer, destination, city}));
}

// The -2 marks an action that cannot run, apart from a true chance of 0.
int CCommandAction::GetCheckedSuccessChance() { return RunCheck(-1) ? GetSuccessChance() : -2; }

int CCommandAction::ConsultStrategist() {
  if (!RunCheck(-1)) return 0;
  CBushou* a = GetBushou();
  CBushou* s = GetForceGunshi();
  if (!IsValidBushou(s) || !a->IsServing()) return 0;
  // Officers in mask 0x0A get advice only when their intimacy with the strategist is 51 or more.
  if (a->IsStatusIn(0x0A) && a->GetIntimacy(s) < 51) return 0;
  // The three keyed draws compare one number: c is the outcome the action
  // will have, e decides whether the strategist sees it.
  const int c = Chance(GetCheckedSuccessChance(), 1);
  // Intelligence of 75 or less gives a 50 percent chance to see truly, 90 gives 80, and 100 gives
  // certainty.
  const int d = MaxInt(s->GetIntelligence() - 75, 0);
  const int e = Chance(2 * d + 50, 1);
  // A strategist who misjudges reports the opposite instead of keeping silent. With a draw of 85,
  // a success chance of 90 and a sight chance of 80, the action would succeed but he advises
  // failure.
  ReportAdvice(s, e ? c : !c);
  return 1;
}

int CCommandAction::GetTargetConsent() {
  CBushou* p = GetConsentingOfficer();
  if (!IsValidBushou(p)) return 0;
  if (p->IsPlayer()) return AskHumanConsent();
  return Chance(GetSuccessChance(), 1);
}

// Returns 0 for advice in favour, 1 for advice against and 2 for no advice. ResolveNegotiation
// relies on these codes.
int CCommandAction::GetStrategistAdvice() {
  CBushou* s = GetAdvisingStrategist();
  if (!IsValidBushou(s) || s->GetGunshiValue() < 100) return 2;
  if (s->IsPlayer()) return AskStrategistAdvice();
  return Chance(GetSuccessChance(), 1) ? 0 : 1;
}

int CCommandAction::ResolveNegotiation() {
  const int r = Negotiate();
  // Negotiate packs two answers in one number, advice in the low 16 bits and consent in the high
  // 16: 0x00010002 means no advice and consent given.
  const int advice = r & 0xFFFF;
  const int consent = (r >> 16) & 0xFFFF;
  if (advice == 2) return consent;
  CBushou* s = GetAdvisingStrategist();
  // Advice given costs the 100 points that GetStrategistAdvice requires. When there was no advice,
  // the return above spares them.
  if (IsValidBushou(s)) s->SubGunshiValue(100);
  // A human strategist's word decides the matter in place of the target's consent.
  if (IsPlayerBushou(s)) return advice == 0 ? 1 : 0;
  return consent;
}

int CCommandAction::ShowThreeChoices(const std::vector<std::string>& items, const char* prompt) {
  return Services().presenter->AskChoice(prompt, items);
}

void CCommandAction::ShowCommonerText(const char* text, int portrait) {
  static constexpr int kFaces[4] = {4242, 4243, 4244, 4245};
  ShowNamedSpeech("百姓", portrait == -1 ? kFaces[RandomInt(4)] : portrait, text);
}

void CCommandAction::ShowSoldierText(const char* text, int portrait) {
  ShowNamedSpeech("兵卒", portrait == -1 ? 4247 + RandomInt(2) : portrait, text);
}

void CCommandAction::ShowMessengerText(const char* text) { ShowNamedSpeech("使者", 4249, text); }

void CCommandAction::ShowEmperorText(const char* text) {
  CGameData* d = Data();
  CKoutei* k = d ? d->GetKoutei(0) : NoneKoutei();
  ShowNamedSpeech(IsValidKoutei(k) ? k->GetName() : "皇帝", 4240, text);
}

// Both output lists are emptied before the officers are read, so neither may be the same list as
// `officers`. The captor ends in neither list, which lets DefectCity pass the governor himself.
void CCommandAction::SplitCaptives(CBushouList& joiners, CBushouList& refusers, CBushou* captor,
                                   const CBushouList& officers) {
  joiners.RemoveAll();
  refusers.RemoveAll();
  for (CGameObject* o : officers) {
    auto* b = static_cast<CBushou*>(o);
    if (b == captor) continue;
    // A human joins only on the answer 1; others roll without a key, so a second call may split
    // them differently.
    const int joins = b->IsPlayer() ? AskRecruitConsent(captor, b) == 1 : RandomPercent(GetRecruitChance(captor, b));
    (joins ? joiners : refusers).AddTail(b);
  }
}

void CCommandAction::SplitCityOfficers(CBushouList& joiners, CBushouList& refusers, CBushou* captor, CToshi* city) {
  CBushouList list(50);
  list.SetToshiBushou(city, BushouStatusIn, CRangeFilterArgs(0x0C, 0), 0);
  SplitCaptives(joiners, refusers, captor, list);
}

// ---- chances and tests ----

int GetRecruitChance(CBushou* r, CBushou* t) {
  if (!IsValidBushou(r) || !IsValidBushou(t)) return 0;
  // The order of these tests matters. A grudge against the recruiter or his ruler gives 0 even for
  // a lobbied man, while lobbying gives 100 before loyalty, duty or kinship is looked at.
  CBushou* disliked = t->GetDislikedBushou();
  if (IsValidBushou(disliked) && (disliked == r || disliked == r->GetRuler())) return 0;
  if (IsValidKunshu(r->GetKunshu()) && IsBushouLobbiedBy(t, r->GetKunshu())) return 100;
  if (t->IsServing()) return GetSwayChance(r, t, r->GetCharisma());
  if (!t->IsZaiya()) return 0;
  // Charisma 80 and intimacy 50 make 105. A relative keeps all of it, a stranger gets 75, and a
  // man whose duty exceeds his ambition by 15 gets 45. The value is not capped at 100.
  const int v = r->GetCharisma() + r->GetIntimacy(t) / 2;
  // Perfect duty is tested before kinship: a man wholly bound to his own
  // course resists a relative's call as much as a stranger's.
  if (t->GetDuty() - t->GetAmbition() == 15) return MaxInt(v - 60, 0);
  if (t->IsRelativeOf(r)) return v;
  return MaxInt(v - 30, 0);
}

// Multiplies three factors: weakness of duty, the recruiter's pull, and lack of loyalty. Duty 12
// gives b = 50, base 80 with intimacy 40 gives c = 100, and loyalty 85 without kinship gives d =
// 30, so the chance is 30 * 100 * 50 / 10000 = 15. Duty of 24 or more gives 0.
int GetSwayChance(CBushou* r, CBushou* t, int base) {
  if (!IsValidBushou(r) || !IsValidBushou(t) || !t->IsServing()) return 0;
  const int b = MaxInt(24 - t->GetDuty(), 0) * 100 / 24;
  const int c = ClampInt(base + r->GetIntimacy(t) / 2, 0, 100);
  int d;
  // Kinship with his own ruler is tested first, so a man related to both sides follows the harder
  // rule and cannot be swayed at loyalty 90 or above.
  if (t->IsRelativeOf(t->GetRuler()))
    d = MaxInt(90 - t->GetLoyalty(), 0) * 3;
  else if (t->IsRelativeOf(r))
    d = MaxInt(100 - t->GetLoyalty(), 0) * 5;
  else
    d = MaxInt(95 - t->GetLoyalty(), 0) * 3;
  // The product is divided once at the end to keep small chances from rounding away. The result
  // may pass 100, since d alone can.
  return d * c * b / 10000;
}

int IsPlayerBushou(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer() ? 1 : 0; }
void AddPlayerOfficerHistory(CBushou* officer, int id, std::initializer_list<const CGameObject*> params, int mask) {
  if (!IsPlayerBushou(officer)) return;
  const CString text = FormatWorldMessage(id, params);
  if (!text.IsEmpty())
    officer->AddHistory(text, 0, mask, CCommandTreeProcess::GetYear(), CCommandTreeProcess::GetMonth());
}
int IsPlayerForce(const CKunshu* k) { return IsValidKunshu(k) && k->IsPlayer() ? 1 : 0; }
int IsPlayerCity(const CToshi* t) { return IsValidToshi(t) && t->IsPlayerKunshuToshi() && t->IsPlayerToshi() ? 1 : 0; }
// Differs from IsPlayerCity only in the owner: here the city's force must not be a player's, so no
// city satisfies both.
int IsPlayerVisitedCity(const CToshi* t) {
  return IsValidToshi(t) && !t->IsPlayerKunshuToshi() && t->IsPlayerToshi() ? 1 : 0;
}
int HasPlayerBushou(const CBushouList& list) {
  for (CGameObject* o : list)
    if (IsPlayerBushou(static_cast<CBushou*>(o))) return 1;
  return 0;
}
int CollectPlayerBushou(CBushouList& out, int mask) {
  return out.SetPlayerBushou1(&BushouStatusIn, static_cast<ListArg>(mask), 0);
}
int AnyPlayerBushouIn(int mask) {
  CBushouList l(8);
  return CollectPlayerBushou(l, mask) > 0 ? 1 : 0;
}
int HasPlayerForce(const CKunshuList& list) {
  for (CGameObject* o : list)
    if (IsPlayerForce(static_cast<CKunshu*>(o))) return 1;
  return 0;
}

// ---- CGroupCommandAction ----

CGroupCommandAction::CGroupCommandAction(CTask* parent, int index, CBushou* leader, const CBushouList& participants)
    : CCommandAction(parent, index, leader), m_city(NoneToshi()), m_approver(NoneBushou()) {
  m_participants.Assign(participants);
  SetCityFromParticipants();
}

CGroupCommandAction::CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* participant)
    : CCommandAction(parent, index, leader), m_city(NoneToshi()), m_approver(NoneBushou()) {
  m_participants.AddTail(participant);
  SetCityFromParticipants();
}

// The approver comes before the participant. Both are plain officer pointers, so swapping them
// still compiles.
CGroupCommandAction::CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* approver,
                                         CBushou* participant)
    : CGroupCommandAction(parent, index, leader, participant) {
  m_approver = approver ? approver : NoneBushou();
}

CGroupCommandAction::CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* approver,
                                         const CBushouList& participants)
    : CGroupCommandAction(parent, index, leader, participants) {
  m_approver = approver ? approver : NoneBushou();
}

CGroupCommandAction::CGroupCommandAction(CGameDoc* document, int index)
    : CCommandAction(document, index), m_city(NoneToshi()), m_approver(NoneBushou()) {}

// The city is taken once, from the first valid participant, and is not updated when participants
// later refuse. Its delegation setting then colours approval and the leader's reward.
void CGroupCommandAction::SetCityFromParticipants() {
  for (CGameObject* o : m_participants) {
    auto* b = static_cast<CBushou*>(o);
    if (IsValidBushou(b)) {
      m_city = b->GetToshi();
      return;
    }
  }
}

bool CGroupCommandAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  // With an approver, it is he who must hold an executor's status, since the leader may only be
  // proposing.
  CBushou* commander = HasApprover() ? m_approver : GetLeader();
  if (!IsStatusInMask(commander, GetExecutorMask())) return false;
  for (CGameObject* o : m_participants)
    if (!IsParticipantEligible(static_cast<CBushou*>(o), arg)) return false;
  return true;
}

int CGroupCommandAction::IsParticipantEligible(CBushou* b, int /*arg*/) {
  return IsStatusInMask(b, GetParticipantMask()) && !b->IsActionLocked() && b->GetActionPoints() >= GetParticipantCost()
             ? 1
             : 0;
}

int CGroupCommandAction::AskParticipantConsent(CBushou* b) {
  if (!b->IsPlayer()) return 1;
  CString text;
  text.Format("答應%s的執行請求嗎？",
              GetName());  // 答應%s的執行請求嗎？
  // Only an answer of 0 refuses here, whereas AskApproval accepts only an answer of 1.
  return AskYesNoBox(text) == 0 ? 0 : 1;
}

void CGroupCommandAction::OnParticipantRefused(CBushou* b) {
  CString text;
  text.Format("拒絕執行%s。",
              GetName());  // 拒絕執行%s。
  ShowBushouSpeech(b, text);
}

int CGroupCommandAction::AskApproval() {
  CBushou* proposer = GetProposer();
  if (m_approver->IsPlayer()) {
    CString text;
    text.Format("答應%s的%s提議嗎？", proposer->GetName(), GetName());
    return AskYesNoBox(text) == 1 ? 1 : 0;
  }
  const int delegation = IsValidToshi(m_city) ? m_city->GetDelegation() : 0;
  return Chance(ApprovalChance(proposer, m_approver, delegation, GetCommandIndex()), 1);
}

// Needs a valid approver, so Start calls it only when HasApprover holds. Approval spends 100 of
// the proposer's strategist value; refusal costs one intimacy instead.
int CGroupCommandAction::Approve() {
  CBushou* proposer = GetProposer();
  const bool human = m_approver->IsPlayer() || proposer->IsPlayer();
  if (AskApproval()) {
    proposer->SubGunshiValue(100);
    if (human) ShowBushouSpeech(m_approver, FormatWorldMessage(14027, {m_approver, proposer}));
    return 1;
  }
  if (human) {
    const int delegation = IsValidToshi(m_city) ? m_city->GetDelegation() : 0;
    int id = 14033;
    if (IsFavouredHere(delegation))
      id = 14029;
    else if (IsOpposedHere(delegation))
      id = 14031;
    // The neutral text 14033 takes no city, while the other two name the city whose delegation
    // bears on the refusal.
    ShowBushouSpeech(m_approver, id == 14033 ? FormatWorldMessage(id, {m_approver, proposer})
                                             : FormatWorldMessage(id, {m_approver, proposer, m_city}));
  }
  proposer->SubIntimacy(m_approver, 1);
  return 0;
}

// Approval comes before the participants are asked, so a rejected proposal leaves their lists and
// feelings alone. The action starts only if at least one participant remains.
bool CGroupCommandAction::Start() {
  if (!CCommandAction::Start()) return false;
  if (HasApprover() && !Approve()) return false;
  FilterParticipants(m_participants);
  m_refusers.RemoveAll();
  CBushou* leader = GetLeader();
  CBushouList asked(50);
  // The loop walks a copy because refusers are removed from m_participants as it goes.
  asked.Assign(m_participants);
  for (CGameObject* o : asked) {
    auto* p = static_cast<CBushou*>(o);
    if (p == leader || p == m_approver || AskParticipantConsent(p)) continue;
    OnParticipantRefused(p);
    // One intimacy is kept per pair: one subtraction serves both.
    leader->SubIntimacy(p, 10);
    // Tested after the loss: an intimacy of 60 falls to 50 and brings dislike, while 61 falls to
    // 51 and does not.
    if (p->GetIntimacy(leader) <= 50) leader->Dislike(p, 2);
    m_participants.Remove(p);
    m_refusers.AddTail(p);
  }
  return !m_participants.IsEmpty();
}

void CGroupCommandAction::PayCosts() {
  CBushou* leader = GetLeader();
  for (CGameObject* o : m_participants) {
    auto* p = static_cast<CBushou*>(o);
    p->SubActionPoints(GetParticipantCost());
    p->SetActionLocked();
    p->SetPreviousCommand(GetCommandIndex());
    // The leader pays his cost once for each other participant, besides the participant cost if he
    // takes part. With costs of 10 and 20, a leader with two companions pays 20 + 2 * 10 = 40.
    if (p != leader) leader->SubActionPoints(GetLeaderCost());
  }
  // The delegation bonus or penalty comes once for the whole action, however many take part.
  const int delegation = IsValidToshi(m_city) ? m_city->GetDelegation() : 0;
  if (IsFavouredHere(delegation))
    leader->AddTaishuValue(2);
  else if (IsOpposedHere(delegation))
    leader->SubTaishuValue(10);
}

int CGroupCommandAction::Execute() {
  CBushouList list(50);
  // The copy keeps the loop steady if ExecuteParticipant changes the participant list. Returning 0
  // lets Run finish in the same step.
  list.Assign(m_participants);
  for (CGameObject* o : list) ExecuteParticipant(static_cast<CBushou*>(o));
  return 0;
}

CBushou* CGroupCommandAction::GetFirstParticipant() const {
  CBushou* b = m_participants.GetHead();
  return b ? b : NoneBushou();
}

int CGroupCommandAction::GetParticipants(CBushouList& out) const {
  out.Assign(m_participants);
  return out.GetCount();
}

int CGroupCommandAction::GetRefusers(CBushouList& out) const {
  out.Assign(m_refusers);
  return out.GetCount();
}

int CGroupCommandAction::GetAllParticipants(CBushouList& out) const {
  out.Assign(m_participants);
  for (CGameObject* o : m_refusers)
    if (!out.Contains(o)) out.AddTail(o);
  return out.GetCount();
}

int CGroupCommandAction::FindBestParticipant(CBushou*& best, CBushouList& humans) const {
  best = NoneBushou();
  humans.RemoveAll();
  int bestScore = -1;
  for (CGameObject* o : m_participants) {
    auto* b = static_cast<CBushou*>(o);
    const int s = ParticipantScore(b);
    // The strict comparison keeps the earlier man when two scores tie.
    if (s > bestScore) {
      bestScore = s;
      best = b;
    }
    if (b->IsPlayer()) humans.AddTail(b);
  }
  return m_participants.IsEmpty() ? 0 : 1;
}

CBushou* CGroupCommandAction::GetBestParticipant() const {
  CBushou* best;
  CBushouList humans(50);
  FindBestParticipant(best, humans);
  return best;
}

CBushou* CGroupCommandAction::FindHelper(CBushou* officer) {
  if (!IsPlayerBushou(officer)) return NoneBushou();
  for (CGameObject* o : m_participants) {
    auto* b = static_cast<CBushou*>(o);
    // Each friend in turn gets his own 10 percent roll, so earlier ones are likelier to help: with
    // three friends the chances are 10, 9 and 8.1 percent.
    if (b != officer && officer->GetIntimacy(b) > 50 && Chance(10, 0)) return b;
  }
  return NoneBushou();
}

void CGroupCommandAction::AddExperience(CBushou* o, int n, int code, int reportMode) {
  if (!IsValidBushou(o)) return;
  // Fame and merit are read before anything is added, because the report compares the old values
  // with the new.
  const int fame = o->GetFame();
  const int merit = o->GetMerit();
  CBushou* leader = GetLeader();
  if (o != leader) {
    // For n = 30 the leader gains 6 and the participant 30, with 3 points of ability experience.
    // The floor of 1 means a small n still gives something to both.
    const int share = MaxInt(n / 5, 1);
    AddBushouFame(leader, share);
    AddBushouMerit(leader, share);
    leader->AddGunshiValue(share);
  }
  AddBushouFame(o, n);
  AddBushouMerit(o, n);
  o->AddGunshiValue(n);
  o->AddIntimacy(leader, 1);
  const int e = MaxInt(n / 10, 1);
  switch (code) {
    case 12:
    case 14:
      o->AddWarExp(e, 0);
      break;
    case 15:
    case 17:
      o->AddIntelligenceExp(e, 0);
      break;
    case 18:
    case 20:
      o->AddPoliticsExp(e, 0);
      break;
    case 21:
    case 23:
      o->AddCharismaExp(e, 0);
      break;
    default:
      break;
  }
  if (!o->IsPlayer()) return;
  // Mode 0 reports at once and mode 2 keeps the old values for ReportStoredChange. Other modes
  // show nothing.
  if (reportMode == 0) {
    ReportBushouPairChange(o, merit, fame, 87);
  } else if (reportMode == 2) {
    // Fame goes in the high 16 bits and merit in the low 16: fame 2 and merit 5 make 0x00020005.
    // The officer's user data then holds a number, not an address, and must not be followed as a
    // pointer.
    const auto packed =
        (static_cast<std::uintptr_t>(fame & 0xFFFF) << 16) | static_cast<std::uintptr_t>(merit & 0xFFFF);
    o->SetUserData(reinterpret_cast<void*>(packed));
  }
}

// Valid only after AddExperience ran in mode 2 for this human officer, and before his user data is
// used for anything else.
void CGroupCommandAction::ReportStoredChange(CBushou* o, int waitCode) {
  if (!IsValidBushou(o)) return;
  const auto packed = reinterpret_cast<std::uintptr_t>(o->GetUserData());
  ReportBushouPairChange(o, static_cast<int>(packed & 0xFFFF), static_cast<int>((packed >> 16) & 0xFFFF), waitCode);
}

void CGroupCommandAction::ReportStoredChanges(const CBushouList& list, int waitCode) {
  for (CGameObject* o : list) ReportStoredChange(static_cast<CBushou*>(o), waitCode);
}

// Human officers come first: merit stops at 60,000, so a human's bonus is
// one more than that, or a computer officer at the top of merit would tie a
// human at none and, listed first, be taken before him.
int ParticipantScore(const CBushou* b) { return b->GetMerit() + (b->IsPlayer() ? 60001 : 0); }
int ParticipantScoreKey(ListArg* block) { return ParticipantScore(ListElement<CBushou>(block)); }

// A strategist is approved fully or not at all. A governor with intimacy 60 and a favoured command
// gets 40 + 30 + 10 = 80, or 16 if the approver dislikes him. An opposed command can push the
// result below 0, which a keyed Chance treats as failure.
int ApprovalChance(CBushou* proposer, CBushou* approver, int delegation, int index) {
  if (!IsValidBushou(proposer)) return 0;
  if (proposer->IsGunshi()) return proposer->GetGunshiValue() >= 100 ? 100 : 0;
  if (!proposer->IsStatusIn(0x0A)) return 0;
  int p = proposer->IsTaishu() ? 40 : 20;
  p += proposer->GetIntimacy(approver) / 2;
  if (IsFavouredByDelegation(delegation, index))
    p += 10;
  else if (IsOpposedByDelegation(delegation, index))
    p -= 50;
  if (IsValidBushou(approver) && approver->GetDislikedBushou() == proposer) p /= 5;
  return p;
}

int AreInOneCity(const CBushouList& list) {
  if (list.IsEmpty()) return 0;
  CToshi* city = list.GetHead()->GetToshi();
  // Officers who share no valid city do not count as being together, and neither does an empty
  // list.
  if (!IsValidToshi(city)) return 0;
  for (CGameObject* o : list)
    if (static_cast<CBushou*>(o)->GetToshi() != city) return 0;
  return 1;
}
