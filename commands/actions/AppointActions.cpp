/*
 * Carries out a leader's decisions about his officers: pay, treasures, titles, posts, dismissals
 * and city policies. The shared base asks every target for consent in Start, moves those who
 * refuse to a second list, charges the leader in Begin and then calls ExecuteParticipant for each
 * who remains. The subclasses supply the eligibility test, the effects and the spoken lines. The
 * rule functions take an argument block, so one rule can serve a list filter and, through
 * CheckRule, a single officer. Title and council choices must be in the officer's user-data slot
 * before the action runs; there is one slot per object, so a later store replaces an earlier one.
 */
#include "commands/actions/AppointActions.h"

#include <algorithm>
#include <cstdlib>

#include "engine/MessageFormat.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

static_assert(sizeof(void*) == 8, "the council's tag lives in the slot's high half");

namespace {

// A stored word fills the low 32 bits, the tag fills bits 48-63 and bits 32-47 stay zero. Policy 3
// with target city 12 is the word 0x0C03, which sits in the slot as 0x5043000000000C03.
constexpr std::uintptr_t kCityValueTag = std::uintptr_t{0x5043} << 48;
constexpr std::uintptr_t kCityValueTagMask = std::uintptr_t{0xFFFF} << 48;
constexpr int kSelfishTendency = 6;  // 私欲型
constexpr int kCourtMusic = 18;

CBushou* Element(ListArg* block) { return ListElement<CBushou>(block); }
// The block is an array of pointer-sized slots: the element under test comes first, then the
// leader, his force and the chosen city. The casts trust this order, so it has to match the layout
// of CRegionFilterArg.
CBushou* ArgOfficer(ListArg* block) { return reinterpret_cast<CBushou*>(block[1]); }
CKunshu* ArgForce(ListArg* block) { return reinterpret_cast<CKunshu*>(block[2]); }
CToshi* ArgCity(ListArg* block) { return reinterpret_cast<CToshi*>(block[3]); }

// Validity is tested before the status, so the rules below can pass a list element straight in.
int StatusIn(const CBushou* b, int mask) { return IsValidBushou(b) && b->IsStatusIn(mask) ? 1 : 0; }

// The loyalty a gift buys and a confiscation costs falls with duty.
int DutyBonus(const CBushou* b) { return (15 - std::clamp(b->GetDuty(), 0, 15)) / 3; }
bool IsSelfish(const CBushou* b) { return b->GetStrategyTendency() == kSelfishTendency; }

// Called only when a player's officer gives or loses the treasure: a computer
// ruler's dealings with his own officers are not shown to the players.
void ReportLoyalty(CCommandAction& action, CBushou* officer, int before) {
  // The caller must save the loyalty before changing it and call this after the change, because
  // only the old value is passed in.
  action.ReportObjectChange(officer, 24, before, 87);
}

// A lower number is a higher title. An officer without one counts as 53, so going from none to
// title 12 compares as 12 < 53, a promotion, and losing title 12 compares as a demotion.
int TitleNumber(CShougun* s) { return IsValidShougun(s) ? s->GetId() : 53; }
int TitleValue(CShougun* s) { return IsValidShougun(s) ? s->GetValue() : 0; }

// The appointment plays in the audience hall before the ruler, the new
// officer and the strategist, if any (not the emperor's court).
void PlayAudienceScene(CCommandAction& action, CSceneDialogue& dialogue, CBushou* appointed, CBushou* ruler,
                       CBushou* strategist) {
  CSceneMusic music(kCourtMusic);
  CAudienceSceneScript script(appointed, ruler, strategist);
  action.PlayScene(&script, &dialogue);
}

}  // namespace

// ---- the scratch-slot words ----

void PendingShougun::StoreIn(CGameObject* officer, CShougun* title) {
  // A null title is stored as the none title, which means "take his title away". It does not mean
  // "no change"; for that the slot must hold something that Of does not recognise.
  if (officer) officer->SetUserData(title ? title : NoneShougun());
}

// The none title is tested first because it is a legal answer that the table search would not be
// relied on to find. A null officer, an empty slot or missing game data gives null, and
// CShougunAction then leaves the officer alone.
CShougun* PendingShougun::Of(const CGameObject* officer) {
  if (!officer) return nullptr;
  const void* p = officer->GetUserData();
  if (p == NoneShougun()) return NoneShougun();
  CGameData* data = CCommandTreeProcess::Data();
  if (!data || !p) return nullptr;
  // Compare addresses only: the slot is not followed unless it is a title.
  for (int i = 0; i < kShougunCount; ++i)
    if (data->GetShougun(i) == p) return data->GetShougun(i);
  // A tagged city value or any other leftover word ends here, since it equals no title's address.
  return nullptr;
}

// Replaces one byte of the word and leaves the others as they were. The clamp keeps a large value
// from spilling into the next field: 300 is stored as 255, and a negative number as 0.
void PackedCityValue::SetField(int shift, int value) {
  const std::uint32_t v = static_cast<std::uint32_t>(std::clamp(value, 0, 255));
  m_word = (m_word & ~(0xFFu << shift)) | (v << shift);
}

void PackedCityValue::SetPolicy(int policy) { SetField(0, policy); }

void PackedCityValue::SetTargetToshi(const CToshi* city) {
  // An invalid city becomes 54, one past the last city number, so "no target" survives in an
  // unsigned byte.
  SetField(8, IsValidToshi(city) ? city->GetId() : kNoTarget);
}

// The word is zeroed first so that no stale upper bits remain, because operator== compares all 32.
// An invalid city gives policy 0 and target 54, the word 0x3600.
void PackedCityValue::SetFromToshi(const CToshi* city) {
  m_word = 0;
  SetPolicy(IsValidToshi(city) ? city->GetDelegation() : 0);
  SetTargetToshi(IsValidToshi(city) ? city->GetDelegationTarget() : NoneToshi());
}

// Both 54 and a clamped 255 fall outside the range and give the none city. A word that was merely
// cleared has target number 0, which is in range, so call SetTargetToshi to express "no target".
CToshi* PackedCityValue::GetTargetToshi() const {
  const int n = GetTargetNumber();
  CGameData* data = CCommandTreeProcess::Data();
  return n >= 0 && n < kToshiCount && data ? data->GetToshi(n) : NoneToshi();
}

const char* PackedCityValue::GetTargetToshiName() const {
  CToshi* t = GetTargetToshi();
  return IsValidToshi(t) ? t->GetName() : nullptr;
}

void PackedCityValue::StoreIn(CGameObject* object) const {
  if (object) object->SetUserData(reinterpret_cast<void*>(kCityValueTag | m_word));
}

// Accepts the slot only if the top 16 bits equal the tag and the 16 bits below them are zero.
// `out` is written after both tests, so on failure the caller keeps its old value.
bool PackedCityValue::Of(const CGameObject* object, PackedCityValue& out) {
  if (!object) return false;
  const auto raw = reinterpret_cast<std::uintptr_t>(object->GetUserData());
  if ((raw & kCityValueTagMask) != kCityValueTag || (raw & 0xFFFF00000000ull) != 0) return false;
  out.Set(static_cast<std::uint32_t>(raw));
  return true;
}

// The range test comes before the flag lookup, so a policy byte such as 200 gives 0 and never
// reaches GetDelegationTargetFlag.
int DelegationNeedsTarget(int policy) { return policy >= 0 && policy <= 5 ? GetDelegationTargetFlag(policy) : 0; }

// ---- target rules ----

int IsConfiscatableItem(ListArg* block) {
  auto* item = ListElement<CItem>(block);
  if (!IsValidItem(item)) return 0;
  CBushou* holder = item->GetHolder();
  return IsValidBushou(holder) && holder != ArgOfficer(block) && holder->IsInKunshu(ArgForce(block)) ? 1 : 0;
}

int IsShougunTarget(ListArg* block) { return StatusIn(Element(block), kStatusMaskVassal); }

int IsDismissable(ListArg* block) {
  CBushou* b = Element(block);
  return b != ArgOfficer(block) && StatusIn(b, kStatusMaskVassal) ? 1 : 0;
}

// IsDismissable runs first and proves the officer valid, which makes the salary read possible. The
// limit is exclusive: 249 still qualifies for a raise, 250 does not.
int IsStipendTarget(ListArg* block) {
  CBushou* b = Element(block);
  return IsDismissable(block) && b->GetSalary() < 250 ? 1 : 0;
}

int IsCityHead(ListArg* block) { return StatusIn(Element(block), 0x03); }

int IsGunshiCandidate(ListArg* block) {
  CBushou* b = Element(block);
  return b != ArgOfficer(block) && StatusIn(b, 0x0A) ? 1 : 0;
}

// The leader's present city is left out, so he can't choose a governor for the city he is in.
int IsTaishuCity(ListArg* block) {
  auto* t = ListElement<CToshi>(block);
  CBushou* leader = ArgOfficer(block);
  if (!IsValidToshi(t) || !IsValidBushou(leader)) return 0;
  return t != leader->GetToshi() && t->IsOwnedBy(ArgForce(block)) ? 1 : 0;
}

// Without a chosen city any vassal but the leader passes. With one, the officer's own city must
// belong to the group in block[4]. An officer already in the city only has to be something other
// than its governor; one from elsewhere must be free to act and have the action points for a move.
int IsTaishuCandidate(ListArg* block) {
  CBushou* b = Element(block);
  if (b == ArgOfficer(block) || !StatusIn(b, kStatusMaskVassal)) return 0;
  CToshi* city = ArgCity(block);
  if (!IsValidToshi(city)) return 1;
  CToshi* here = b->GetToshi();
  if (!IsValidToshi(here) || GetToshiGroup(here) != static_cast<int>(block[4])) return 0;
  if (here == city) return b->IsTaishu() ? 0 : 1;
  return !b->IsActionLocked() && b->GetActionPoints() >= GetParticipantCost(CMD_MOVE) ? 1 : 0;
}

// Builds the block a list filter would pass, with the officer as its element, so that a single
// check and a filtered list can't disagree. A null city is turned into the none city and so skips
// the location tests.
int IsTaishuCandidateFor(CBushou* officer, CBushou* leader, CToshi* city) {
  CRegionFilterArg arg(leader, IsValidToshi(city) ? city : NoneToshi());
  arg.element = reinterpret_cast<ListArg>(officer);
  return IsTaishuCandidate(arg.Block());
}

namespace {

// Runs a list rule on one object. No city goes into the block, so rules that read the city slot
// need a call of their own, as IsTaishuCandidateFor makes.
int CheckRule(ListPredicate rule, CBushou* leader, CGameObject* element) {
  CRegionFilterArg arg(leader);
  arg.element = reinterpret_cast<ListArg>(element);
  return rule(arg.Block());
}

}  // namespace

// ---- CAppointAction ----

CAppointAction::CAppointAction(CTask* parent, int index, CBushou* leader, const CBushouList& targets)
    : CCommandAction(parent, index, leader) {
  m_targets.Assign(targets);
}

CAppointAction::CAppointAction(CTask* parent, int index, CBushou* leader, CBushou* target)
    : CCommandAction(parent, index, leader) {
  // A null target is replaced by the none officer, so the list holds an object that the
  // eligibility tests can examine.
  m_targets.AddTail(target ? target : NoneBushou());
}

CAppointAction::~CAppointAction() {
  m_targets.RemoveAll();
  m_refusers.RemoveAll();
}

// One unfit target fails the whole command; nobody is dropped from the list here. Each subclass
// decides fitness through IsParticipantEligible. An empty list passes this loop and is caught at
// the end of Start.
bool CAppointAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  for (CGameObject* o : m_targets)
    if (!IsParticipantEligible(static_cast<CBushou*>(o), arg)) return false;
  return true;
}

int CAppointAction::IsParticipantEligible(CBushou* officer, int /*arg*/) { return IsValidBushou(officer) ? 1 : 0; }

// Asks each target in turn and succeeds if at least one agrees. The loop walks a copy because
// RefuseParticipant removes officers from m_targets while it runs. Clearing m_refusers first keeps
// names from an earlier start out of the result.
bool CAppointAction::Start() {
  if (!CCommandAction::Start()) return false;
  m_refusers.RemoveAll();
  CBushouList asked(50);
  asked.Assign(m_targets);
  for (CGameObject* o : asked) {
    auto* b = static_cast<CBushou*>(o);
    if (!AskParticipantConsent(b)) RefuseParticipant(b);
  }
  return !m_targets.IsEmpty();
}

// The refusal is spoken before any relation changes. The dislike test comes after the subtraction
// and so reads the officer's intimacy as it then stands; at 50 or below the leader also comes to
// dislike him. Moving him to m_refusers keeps Execute from acting on him.
void CAppointAction::RefuseParticipant(CBushou* officer) {
  CBushou* leader = GetLeader();
  OnParticipantRefused(officer);
  leader->SubIntimacy(officer, 10);
  if (officer->GetIntimacy(leader) <= 50) leader->Dislike(officer, 6);
  m_targets.Remove(officer);
  m_refusers.AddTail(officer);
}

void CAppointAction::OnParticipantRefused(CBushou* officer) {
  ShowBushouSpeech(officer, FormatMessageText("拒絕執行%s。", {GetName()}));
}

// Works on a copy, so an override may alter the target list without upsetting the loop. The
// officers are handled in list order.
int CAppointAction::Execute() {
  CBushouList list(50);
  list.Assign(m_targets);
  for (CGameObject* o : list) ExecuteParticipant(static_cast<CBushou*>(o));
  return 0;
}

// Charges the leader once, however many targets there are. Actions priced per officer override
// this, and any override of Begin has to call it itself.
void CAppointAction::PayCosts() { GetLeader()->SubActionPoints(GetLeaderCost()); }

int CAppointAction::GetTargets(CBushouList& out) const {
  out.Assign(m_targets);
  return out.GetCount();
}

int CAppointAction::GetRefusers(CBushouList& out) const {
  out.Assign(m_refusers);
  return out.GetCount();
}

// Joins those who agreed and those who refused, skipping a refuser already in the list so that no
// one is added twice.
int CAppointAction::GetAllTargets(CBushouList& out) const {
  out.Assign(m_targets);
  for (CGameObject* o : m_refusers)
    if (!out.Contains(o)) out.AddTail(o);
  return out.GetCount();
}

// Looks at the leader and the remaining targets. A player's officer who refused no longer counts.
int CAppointAction::InvolvesPlayer() const { return IsPlayerBushou(GetLeader()) || HasPlayerBushou(m_targets); }

// Sorts a copy, so the order in which Execute handles the targets is not disturbed. With no
// targets the result is the none officer, not null.
CBushou* CAppointAction::GetSpokenTarget() const {
  CBushouList order(50);
  order.Assign(m_targets);
  order.Sort0(ParticipantScoreKey, 0);
  CBushou* b = order.GetHead();
  return b ? b : NoneBushou();
}

CBushou* CAppointAction::GetLeaderRuler() const {
  CKunshu* k = GetLeader()->GetKunshu();
  return IsValidKunshu(k) ? k->GetRuler() : NoneBushou();
}

// ---- stipends ----

CHourokuAction::CHourokuAction(CTask* parent, CBushou* leader, const CBushouList& officers)
    : CAppointAction(parent, CMD_STIPEND, leader, officers) {}

int CHourokuAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && CheckRule(IsStipendTarget, GetLeader(), officer);
}

// A selfish officer gains r + 10, others r + 5 plus the duty bonus. Duty 6 gives (15 - 6) / 3 = 3,
// so r + 8; duty 0 gives r + 10, as much as the selfish one, and duty 15 only r + 5.
void CHourokuAction::ExecuteParticipant(CBushou* o) {
  CBushou* leader = GetLeader();
  o->AddIntimacy(leader, 1);
  o->AddSalary(10);
  const int r = Random(2, 0);
  o->AddLoyalty(IsSelfish(o) ? r + 10 : r + DutyBonus(o) + 5);
}

// Charged per officer: three stipends cost three times the leader's cost.
void CHourokuAction::PayCosts() { GetLeader()->SubActionPoints(GetLeaderCost() * Targets().GetCount()); }

// Only one officer answers for the whole list, and only when a player is concerned.
void CHourokuAction::Finish() {
  if (Targets().IsEmpty() || !InvolvesPlayer()) return;
  CBushou* leader = GetLeader();
  CBushou* p = GetSpokenTarget();
  ShowBushouSpeech(leader, FormatWorldMessage(5060, {leader, p}));
  ShowBushouSpeech(p, FormatWorldMessage(5061, {p, leader}));
}

// ---- confiscation and bestowal ----

CBosshuuAction::CBosshuuAction(CTask* parent, CBushou* leader, CBushou* holder, CItem* item)
    : CAppointAction(parent, CMD_CONFISCATE, leader, holder), m_item(item ? item : NoneItem()) {}

// The treasure must still be in this officer's hands when the check is made, since it may have
// moved after it was chosen.
int CBosshuuAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && IsValidItem(m_item) && m_item->GetHolder() == officer ? 1 : 0;
}

// The dislike depends on the intimacy after the 1-point loss: at 20 the gap is 30 and the dislike
// 30 / 10 + 2 = 5, while from 50 up it is 2. For a treasure worth 10, a selfish holder loses 2 *
// 10 + 10 = 30 loyalty, one with duty 0 loses 10 + 2 * 5 = 20, and one with duty 15 loses 10. The
// old loyalty is saved at the top for the report.
void CBosshuuAction::ExecuteParticipant(CBushou* h) {
  CBushou* leader = GetLeader();
  const int before = h->GetLoyalty();
  h->PassItemAndRefresh(m_item, leader);
  h->SubIntimacy(leader, 1);
  const int d = std::max(50 - h->GetIntimacy(leader), 0);
  h->Dislike(leader, d / 10 + 2);
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(h);
  if (human) {
    ShowBushouSpeech(leader, FormatWorldMessage(5072, {leader, h, m_item}));
    ShowBushouSpeech(h, FormatWorldMessage(5073, {h, leader, m_item}));
  }
  const int v = m_item->GetLoyaltyValue();
  h->SubLoyalty(IsSelfish(h) ? 2 * v + 10 : v + 2 * DutyBonus(h));
  if (human) ReportLoyalty(*this, h, before);
}

CJuyoAction::CJuyoAction(CTask* parent, CBushou* leader, CBushou* receiver, CItem* item)
    : CAppointAction(parent, CMD_BESTOW, leader, receiver), m_item(item ? item : NoneItem()) {}

// Besides the leader holding the treasure, both men must serve the same force, so a gift can't
// leave it.
int CJuyoAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && IsValidItem(m_item) && m_item->GetHolder() == GetLeader() &&
                 officer->IsSameKunshu(GetLeader())
             ? 1
             : 0;
}

void CJuyoAction::ExecuteParticipant(CBushou* r) {
  CBushou* leader = GetLeader();
  const int before = r->GetLoyalty();
  leader->PassItemAndRefresh(m_item, r);
  r->AddIntimacy(leader, 1);
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(r);
  if (human) {
    ShowBushouSpeech(leader, FormatWorldMessage(5063, {leader, r, m_item}));
    ShowBushouSpeech(r, FormatWorldMessage(5065, {r, leader, m_item}));
  }
  // A treasure worth 10 gives a selfish receiver 15, duty 0 also 15 and duty 15 just 10. Taking it
  // back costs more than this wherever the bonus is above zero, so giving and confiscating do not
  // cancel out.
  r->AddLoyalty(m_item->GetLoyaltyValue() + (IsSelfish(r) ? 5 : DutyBonus(r)));
  if (human) ReportLoyalty(*this, r, before);
}

// ---- dismissal ----

CKaikoAction::CKaikoAction(CTask* parent, CBushou* leader, const CBushouList& officers)
    : CAppointAction(parent, CMD_DISMISS, leader, officers) {}

int CKaikoAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && CheckRule(IsDismissable, GetLeader(), officer);
}

// Priced per officer like the stipends, so the target list must be final before Begin runs.
void CKaikoAction::PayCosts() { GetLeader()->SubActionPoints(GetLeaderCost() * Targets().GetCount()); }

// Replaces the base Begin, so it has to pay by itself. The farewell and the list of names are
// shown here because ExecuteParticipant has not yet dismissed anyone.
void CKaikoAction::Begin() {
  PayCosts();
  if (Targets().IsEmpty()) return;
  CBushou* leader = GetLeader();
  if (InvolvesPlayer()) {
    CBushou* q = GetSpokenTarget();
    ShowBushouSpeech(leader, FormatWorldMessage(5055, {leader, q}));
    ShowBushouSpeech(q, FormatWorldMessage(5058, {q, leader}));
  }
  if (IsPlayerForce(leader->GetKunshu())) {
    CString names;
    FormatBushouNameList(names, Targets());
    if (!names.IsEmpty()) DoShowMessage(FormatWorldMessageWith(5059, {leader}, {names.GetString()}));
  }
}

// The history entry is made before the dismissal, while the officer still belongs to the force he
// is leaving.
void CKaikoAction::ExecuteParticipant(CBushou* o) {
  CBushou* leader = GetLeader();
  AddPlayerOfficerHistory(o, 47033, {o, GetLeaderRuler()}, 14);
  DismissBushou(o, o->GetToshi());
  o->SubIntimacy(leader, 1);
  o->Dislike(leader, 12);
}

// ---- general titles ----

CShougunAction::CShougunAction(CTask* parent, CBushou* leader, const CBushouList& officers)
    : CAppointAction(parent, CMD_GENERAL_RANK, leader, officers) {}

int CShougunAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && CheckRule(IsShougunTarget, GetLeader(), officer);
}

// Payment comes before the early return, so a computer leader is charged too. The officers still
// hold their old titles at this stage, which is what lets the loop compare old with new.
void CShougunAction::Begin() {
  PayCosts();
  CBushou* leader = GetLeader();
  if (!IsPlayerBushou(leader) || Targets().IsEmpty()) return;
  // The ceremony announces one grant for the whole list: the first
  // promotion, else the first demotion. The other changes are made without
  // a word, but for a player's officer, who hears his own as it is made.
  CBushou* promoted = nullptr;
  CBushou* demoted = nullptr;
  for (CGameObject* o : Targets()) {
    auto* b = static_cast<CBushou*>(o);
    CShougun* n = PendingShougun::Of(b);
    // Officers with no pending title, or with the one they already hold, can't become the subject
    // of the ceremony.
    if (!n || n == b->GetShougun()) continue;
    if (TitleNumber(n) < TitleNumber(b->GetShougun())) {
      if (!promoted) promoted = b;
    } else if (!demoted) {
      demoted = b;
    }
  }
  // A promotion wins even if a demotion stands earlier in the list.
  if (promoted) {
    CShougun* n = PendingShougun::Of(promoted);
    ShowBushouSpeech(leader, FormatWorldMessage(6000, {leader, promoted, n}));
    ShowBushouSpeech(promoted, FormatWorldMessage(6003, {promoted, leader, n}));
  } else if (demoted) {
    CShougun* n = PendingShougun::Of(demoted);
    CShougun* c = demoted->GetShougun();
    // The none title means he loses his rank altogether, which has its own pair of lines naming
    // just the old title.
    if (IsValidShougun(n)) {
      ShowBushouSpeech(leader, FormatWorldMessage(6005, {leader, demoted, c, n}));
      ShowBushouSpeech(demoted, FormatWorldMessage(6008, {demoted, leader, c, n}));
    } else {
      ShowBushouSpeech(leader, FormatWorldMessage(6010, {leader, demoted, c}));
      ShowBushouSpeech(demoted, FormatWorldMessage(6013, {demoted, leader, c}));
    }
  }
}

// The direction comes from the title numbers, the size from the difference in value. Going from
// value 30 to 60 gives b = 30, so loyalty +10 and intimacy +6; the reverse takes the same away.
// Integer division means a difference of 2 changes neither. The old title must be read before
// SetShougun.
void CShougunAction::ExecuteParticipant(CBushou* o) {
  CShougun* n = PendingShougun::Of(o);
  CShougun* c = o->GetShougun();
  if (!n || n == c) return;
  CBushou* leader = GetLeader();
  o->SetShougun(n);
  const int b = std::abs(TitleValue(n) - TitleValue(c));
  const bool human = IsPlayerBushou(o);
  // The validity test keeps the none title out of the promotion branch whatever its number, so
  // removal is handled as a demotion.
  if (IsValidShougun(n) && TitleNumber(n) < TitleNumber(c)) {
    o->AddLoyalty(b / 3);
    o->AddIntimacy(leader, b / 5);
    if (!human) return;
    ShowBushouSpeech(leader, FormatWorldMessage(6000, {leader, o, n}));
    ShowBushouSpeech(o, FormatWorldMessage(6001, {o, leader, n}));
    AddPlayerOfficerHistory(o, 47055, {o, GetLeaderRuler(), n}, 14);
    return;
  }
  o->SubLoyalty(b / 3);
  o->SubIntimacy(leader, b / 5);
  if (!human) return;
  if (IsValidShougun(n)) {
    ShowBushouSpeech(leader, FormatWorldMessage(6005, {leader, o, c, n}));
    ShowBushouSpeech(o, FormatWorldMessage(6006, {o, leader, c, n}));
    AddPlayerOfficerHistory(o, 47057, {o, GetLeaderRuler(), n}, 14);
  } else {
    ShowBushouSpeech(leader, FormatWorldMessage(6010, {leader, o, c}));
    ShowBushouSpeech(o, FormatWorldMessage(6011, {o, leader, c}));
    AddPlayerOfficerHistory(o, 47056, {o, GetLeaderRuler(), c}, 14);
  }
}

// ---- strategist ----

CGunshiAction::CGunshiAction(CTask* parent, CBushou* leader, CBushou* candidate)
    : CAppointAction(parent, CMD_APPOINT_STRATEGIST, leader, candidate) {}

// The present strategist is turned down, so the appointment always changes who holds the post.
int CGunshiAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && !officer->IsGunshi() ? 1 : 0;
}

// Officers not run by a player accept at once. For a player, any answer but 1 is a refusal, and
// Start then passes him to RefuseParticipant, which lowers the intimacy and drops him from the
// list.
int CGunshiAction::AskParticipantConsent(CBushou* c) {
  if (!IsPlayerBushou(c)) return 1;
  CBushou* leader = GetLeader();
  ShowMessengerText(FormatWorldMessage(5004, {c, leader}));
  if (AskYesNoBox(FormatWorldMessage(5005, {leader})) != 1) return 0;
  ShowBushouSpeech(c, FormatWorldMessage(5006, {c}));
  return 1;
}

void CGunshiAction::OnParticipantRefused(CBushou* c) {
  ShowBushouSpeech(c, FormatWorldMessage(5007, {c, GetLeader()}));
  ShowMessengerText(FormatWorldMessage(5008, {GetLeader()}));
}

void CGunshiAction::ExecuteParticipant(CBushou* c) {
  CBushou* leader = GetLeader();
  CKunshu* force = leader->GetKunshu();
  CBushou* ruler = GetLeaderRuler();
  // The old strategist must be fetched before the new one takes the post, or the force would no
  // longer name him.
  CBushou* g = IsValidKunshu(force) ? force->GetGunshi() : NoneBushou();
  const bool hadOld = IsValidBushou(g) && g != c;
  if (hadOld) {
    AddPlayerOfficerHistory(g, 47019, {g, ruler}, 4);
    g->SetStatusIppan();
    g->SubIntimacy(leader, 15);
    g->SubLoyalty(10);
  }
  c->BecomeGunshiIn(c->GetToshi());
  // The new strategist's value is his fame with a floor of 500: fame 320 gives 500, fame 800 stays
  // 800.
  c->SetGunshiValue(std::max(c->GetFame(), 500));
  c->AddIntimacy(leader, 15);
  c->AddLoyalty(10);
  AddPlayerOfficerHistory(c, 47018, {c, ruler}, 4);
  if (IsPlayerBushou(c)) {
    // No strategist attends the scene, since the officer being appointed is the one who fills that
    // role.
    CStrategistSceneDialogue dialogue(c, ruler, NoneBushou());
    PlayAudienceScene(*this, dialogue, c, ruler, NoneBushou());
  } else if (IsPlayerBushou(leader) || (hadOld && IsPlayerBushou(g))) {
    ShowBushouSpeech(leader, FormatWorldMessage(5013, {leader, c}));
    ShowBushouSpeech(c, FormatWorldMessage(5014, {c, leader}));
  }
  // The replaced man speaks if any of the three is a player, after the new one's scene or speech.
  if (hadOld && (IsPlayerBushou(leader) || IsPlayerBushou(c) || IsPlayerBushou(g)))
    ShowBushouSpeech(g, FormatWorldMessage(5018, {g, leader, c}));
  if (IsPlayerForce(force)) DoShowMessage(FormatWorldMessage(5023, {c, hadOld ? g : NoneBushou(), leader}));
}

// ---- governor ----

CTaishuAction::CTaishuAction(CTask* parent, CBushou* leader, CBushou* candidate, CToshi* city)
    : CAppointAction(parent, CMD_APPOINT_GOVERNOR, leader, candidate), m_city(city ? city : NoneToshi()) {}

// The city's present governor is not eligible, so the appointment can't replace a man with
// himself.
int CTaishuAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && IsValidToshi(m_city) && m_city->GetTaishu() != officer ? 1 : 0;
}

int CTaishuAction::AskParticipantConsent(CBushou* c) {
  if (!IsPlayerBushou(c)) return 1;
  CBushou* leader = GetLeader();
  ShowMessengerText(FormatWorldMessage(5025, {c, leader, m_city}));
  if (AskYesNoBox(FormatWorldMessage(5026, {leader, m_city})) != 1) return 0;
  ShowBushouSpeech(c, FormatWorldMessage(5027, {c, m_city}));
  return 1;
}

void CTaishuAction::OnParticipantRefused(CBushou* c) {
  ShowBushouSpeech(c, FormatWorldMessage(5028, {c, m_city}));
  ShowMessengerText(FormatWorldMessage(5029, {GetLeader()}));
}

// A notice is shown only for a player's force, and then only if the city is a player's or some
// player's officer has a status in the mask.
int CTaishuAction::NeedsNotice() const {
  if (!IsPlayerForce(GetLeader()->GetKunshu())) return 0;
  if (IsPlayerCity(m_city)) return 1;
  CBushouList humans(50);
  humans.SetPlayerBushou0(nullptr, 0);
  for (CGameObject* o : humans)
    if (static_cast<CBushou*>(o)->IsStatusIn(0x07)) return 1;
  return 0;
}

void CTaishuAction::ExecuteParticipant(CBushou* c) {
  CBushou* leader = GetLeader();
  CBushou* ruler = GetLeaderRuler();
  // Read before AppointTaishuIn changes it; the old governor's history, penalties and speech below
  // all depend on this pointer.
  CBushou* g = m_city->GetTaishu();
  // A ruler who heads the city himself keeps his rank: only a governor is
  // replaced and steps down.
  const bool hadOld = IsValidBushou(g) && g != c && !g->IsKunshu();
  if (hadOld) {
    AddPlayerOfficerHistory(g, 47061, {g, ruler, g->GetToshi()}, 2);
    g->SetStatusIppan();
    g->SubIntimacy(leader, 15);
    g->SubLoyalty(1);
  }
  // The old governor has already stepped down here, so the city does not have two officers with
  // the rank at once.
  AppointTaishuIn(c, m_city);
  c->AddIntimacy(leader, 15);
  c->AddLoyalty(1);
  AddPlayerOfficerHistory(c, 47060, {c, ruler, m_city}, 2);
  if (IsPlayerBushou(c)) {
    CKunshu* force = leader->GetKunshu();
    CBushou* strategist = IsValidKunshu(force) ? force->GetGunshi() : NoneBushou();
    CGovernorSceneDialogue dialogue(c, ruler, strategist);
    PlayAudienceScene(*this, dialogue, c, ruler, strategist);
    // The townspeople speak only when the officer's reputation in this city is 52 or more. The
    // same limit applies to a departing player governor below.
    if (c->GetToshiReputation(m_city) > 51) ShowCommonerText(FormatWorldMessage(5045, {c, m_city}), -1);
  } else if (IsPlayerBushou(leader)) {
    ShowBushouSpeech(leader, FormatWorldMessage(5035, {leader, c, m_city}));
    ShowBushouSpeech(c, FormatWorldMessage(5036, {c, leader, m_city}));
  }
  if (hadOld) {
    if (IsPlayerBushou(leader) || IsPlayerBushou(c) || IsPlayerBushou(g))
      ShowBushouSpeech(g, FormatWorldMessage(5047, {g, leader, c}));
    if (IsPlayerBushou(g) && g->GetToshiReputation(m_city) > 51)
      ShowCommonerText(FormatWorldMessage(5050, {g, c, m_city}), -1);
  }
  if (NeedsNotice()) DoShowMessage(FormatWorldMessage(5053, {c, hadOld ? g : NoneBushou(), leader, m_city}));
}

// ---- council ----

CHyoujouAction::CHyoujouAction(CTask* parent, CBushou* leader, const CBushouList& heads)
    : CAppointAction(parent, CMD_COUNCIL, leader, heads) {}

int CHyoujouAction::IsParticipantEligible(CBushou* officer, int /*arg*/) {
  return IsValidBushou(officer) && CheckRule(IsCityHead, GetLeader(), officer);
}

// The new policy is read from the city head's own slot, not the city's, so whoever prepares the
// council must store it there. A head without a tagged value, or with a policy outside 0-5, leaves
// his city as it was.
void CHyoujouAction::ExecuteParticipant(CBushou* h) {
  PackedCityValue v;
  CToshi* s = h->GetToshi();
  if (!IsValidToshi(s) || !PackedCityValue::Of(h, v)) return;
  const int p = v.GetPolicy();
  if (p < 0 || p > 5) return;
  // A policy that aims at no city gets the none city, so a leftover target number in the word is
  // ignored.
  CToshi* x = DelegationNeedsTarget(p) ? v.GetTargetToshi() : NoneToshi();
  // Nothing is set or said when the order is already in force. Targets are compared only for
  // policies that use one; the same policy with a different target still counts as a change.
  if (s->GetDelegation() == p && (!DelegationNeedsTarget(p) || x == s->GetDelegationTarget())) return;
  s->SetDelegation(p);
  s->SetDelegationTarget(x);
  CBushou* leader = GetLeader();
  // The name is taken after SetDelegation, so the speeches announce the new policy.
  const char* policy = s->GetDelegationName();
  if (IsPlayerBushou(h)) {
    ShowBushouSpeech(leader, FormatWorldMessage(5076, {leader, h, s}));
    const CString line = IsValidToshi(x) ? FormatWorldMessageWith(5078, {leader, h, s, x}, {policy})
                                         : FormatWorldMessageWith(5077, {leader, h, s}, {policy});
    ShowBushouSpeech(leader, line);
  } else if (IsPlayerCity(s)) {
    CBushouList here(50);
    here.SetToshiBushou0(s, nullptr, 0);
    CBushouList humans(50);
    for (CGameObject* o : here) {
      auto* b = static_cast<CBushou*>(o);
      if (IsPlayerBushou(b) && b->IsStatusIn(0x0C)) humans.AddTail(b);
    }
    if (humans.IsEmpty()) return;
    CBushou* y = humans.GetRandom();
    const CString line = IsValidToshi(x) ? FormatWorldMessageWith(5086, {h, y, leader, s, x}, {policy})
                                         : FormatWorldMessageWith(5080, {h, y, leader, s}, {policy});
    ShowBushouSpeech(h, line);
  }
}
