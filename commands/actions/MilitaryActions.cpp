/*
 * Carries out troop training and conscription, with the limits and costs they obey. An officer's
 * planned troops are packed into a TroopEdit word kept in his user data slot; CChouheiAction holds
 * the list of edited officers and decodes their words when it executes. Those slots must therefore
 * stay untouched from planning to execution. Execution moves soldiers between the officers and the
 * city's reserve, then charges the city for the recruits really raised. Training works on each
 * participant by himself, with a spokesman chosen beforehand in Begin.
 */
#include "commands/actions/MilitaryActions.h"

#include <algorithm>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

constexpr int kReserveCap = 3000000;

// The officer list column of the training, and the city list column of
// the public order.
constexpr int kTrainingColumn = 32;
constexpr int kPublicOrderColumn = 15;

}  // namespace

// ---- TroopEdit ----

TroopEdit TroopEdit::FromBushou(const CBushou* b) {
  TroopEdit e;
  if (!IsValidBushou(b)) return e;
  e.SetSoldiers(b->GetSoldiers());
  e.SetTraining(b->GetTraining());
  return e;
}

// The slot holds the word itself, not an address. An empty slot decodes as 0, which means no
// soldiers and no training rather than no edit, so store a word before listing an officer as
// edited.
TroopEdit TroopEdit::Of(const CGameObject* o) {
  return o ? TroopEdit(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(o->GetUserData()))) : TroopEdit();
}

void TroopEdit::StoreIn(CGameObject* o) const {
  if (o) o->SetUserData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_word)));
}

// Clearing the low 18 bits also drops the change flag and its sign, so the word returns to the
// absolute form; the training bits stay.
void TroopEdit::SetSoldiers(int n) {
  m_word = (m_word & ~0x3FFFFu) | static_cast<std::uint32_t>(std::clamp(n, 0, 65535));
}

// The size is negated as long long because the lowest int has no positive counterpart. A change of
// -300 gives the low bits 0x3012C: size 0x12C, sign bit and change bit.
void TroopEdit::SetChange(int d) {
  const std::uint32_t size = static_cast<std::uint32_t>(std::min(d < 0 ? -static_cast<long long>(d) : d, 65535LL));
  m_word = (m_word & ~0x3FFFFu) | size | (d < 0 ? 0x10000u : 0u) | 0x20000u;
}

// Clamped to what eight bits hold, not to a training of 100.
void TroopEdit::SetTraining(int t) {
  m_word = (m_word & ~0x0FF00000u) | (static_cast<std::uint32_t>(std::clamp(t, 0, 255)) << 20);
}

int TroopEdit::GetSoldiers() const {
  const int size = static_cast<int>(m_word & 0xFFFF);
  return IsChange() && (m_word & 0x10000u) ? -size : size;
}

// ---- conscription rules ----

int ConscriptLimitByPopulation(int population, int charisma, int standing) {
  // A population of exactly 50000 still yields nobody. With 90000 people, charisma 80 and standing
  // 60 the limit is 240 * 15 + 10 * 300 = 6600.
  if (population <= 50000) return 0;
  return (charisma + standing + 100) * 15 + 10 * ISqrt(population);
}

int GetConscriptLimit(const CToshi* city, const CBushou* b) {
  if (!IsValidToshi(city)) return 0;
  // Ten recruits cost one gold and one food, so the scarcer of the two sets the cap: 250 gold and
  // 900 food pay for 2500 recruits.
  const long long cap = 10LL * std::min(city->GetGold(), city->GetFood());
  if (cap <= 0) return 0;
  // Without an officer both figures count as 100, so a city that passes CanConscriptInCity may
  // still allow a particular officer fewer recruits.
  const int charisma = IsValidBushou(b) ? b->GetCharisma() : 100;
  const int standing = IsValidBushou(b) ? b->GetToshiReputation(city) : 100;
  return static_cast<int>(
      std::min<long long>(ConscriptLimitByPopulation(city->GetPopulation(), charisma, standing), cap));
}

// Rounds up: 1 to 10 recruits cost 1, and 11 cost 2.
int GetConscriptCost(int n) { return n > 0 ? (n + 9) / 10 : 0; }

int CanConscriptInCity(const CToshi* city) {
  return IsValidToshi(city) && !city->IsConscripted() && GetConscriptLimit(city, NoneBushou()) > 0 ? 1 : 0;
}

// An average weighted by head count, rounded down: 300 soldiers at 80 with 100 at 0 give 60.
// Negative counts are taken as 0.
int MixTraining(int c1, int t1, int c2, int t2) {
  const long long n = static_cast<long long>(std::max(c1, 0)) + std::max(c2, 0);
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<long long>(std::max(c1, 0)) * t1 + static_cast<long long>(std::max(c2, 0)) * t2) /
                          n);
}

// ---- CKunrenAction ----

CKunrenAction::CKunrenAction(CTask* parent, CBushou* leader, const CBushouList& participants)
    : CGroupCommandAction(parent, CMD_TRAIN, leader, participants), m_spokesman(NoneBushou()) {}

CKunrenAction::CKunrenAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants)
    : CGroupCommandAction(parent, CMD_TRAIN, leader, approver, participants), m_spokesman(NoneBushou()) {}

int CKunrenAction::IsParticipantEligible(CBushou* b, int arg) {
  if (!CGroupCommandAction::IsParticipantEligible(b, arg)) return 0;
  // Officers at training 100 or without soldiers have nothing to gain, and those of another force
  // than the leader's are turned away.
  return b->IsServing() && b->GetSoldiers() >= 1 && b->GetTraining() <= 99 &&
                 b->GetKunshu() == GetLeader()->GetKunshu()
             ? 1
             : 0;
}

int CKunrenAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(3089, {leader, p}));
  if (!AskYesNo(FormatWorldMessage(3091, {leader}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(3093, {p, leader}));
  return 1;
}

void CKunrenAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(3095, {p, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(3097, {leader, p}));
}

int CKunrenAction::AskApproval() {
  CBushou* proposer = GetProposer();
  CBushou* approver = GetApprover();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(14009, {proposer, approver}));
  // A computer approver is left to the base class; a player gets the dialog, where an answer other
  // than 1 counts as a refusal.
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  const CString proposal = FormatWorldMessage(14009, {proposer, approver});
  return CommandServices().approvals->AskKunren(*this, proposal) == 1 ? 1 : 0;
}

void CKunrenAction::Begin() {
  PayCosts();
  CBushou* best = NoneBushou();
  CBushouList humans(50);
  // With neither a player leader nor a human participant the spokesman stays the none officer, so
  // no participant speaks the closing line in ExecuteParticipant.
  if (FindBestParticipant(best, humans) && (IsPlayerBushou(GetLeader()) || !humans.IsEmpty())) m_spokesman = best;
}

void CKunrenAction::ExecuteParticipant(CBushou* p) {
  if (!IsValidBushou(p)) return;
  CBushou* leader = GetLeader();
  const int old = p->GetTraining();
  // Larger troops learn more slowly. With war 80 and 1500 soldiers the fixed part is 80 / 20 + 650
  // / 50 = 17, to which the random draw is added.
  int gain = Random(2, 0) + p->GetWar() / 20 + 650 / MaxInt(ISqrt(p->GetSoldiers() + 1000), 1);
  int experience = 50;
  // A helper doubles both the training gain and the experience.
  CBushou* helper = FindHelper(p);
  if (IsValidBushou(helper)) {
    ShowBushouSpeech(helper, FormatWorldMessage(25050, {helper, p, leader}));
    gain *= 2;
    experience = 100;
  }
  p->AddTraining(gain);
  if (p == m_spokesman) ShowBushouSpeech(p, FormatWorldMessage(3099, {p, leader}));
  if (IsPlayerBushou(p)) ReportObjectChange(p, kTrainingColumn, old, 87);
  AddExperience(p, experience, 12, 0);
}

// ---- CChouheiAction ----

CChouheiAction::CChouheiAction(CTask* parent, CBushou* leader, CBushou* executor, int recruits,
                               const CBushouList& edited)
    : CGroupCommandAction(parent, CMD_CONSCRIPT, leader, executor) {
  m_recruits = std::max(recruits, 0);
  m_edited.Assign(edited);
}

CChouheiAction::CChouheiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* executor, int recruits,
                               int pool, const CBushouList& edited)
    : CGroupCommandAction(parent, CMD_CONSCRIPT, leader, approver, executor) {
  m_recruits = std::max(recruits, 0);
  // The pool is kept for GetPool; ExecuteParticipant works from the city's own reserve instead.
  m_pool = std::max(pool, 0);
  m_edited.Assign(edited);
}

int CChouheiAction::IsParticipantEligible(CBushou* b, int arg) {
  if (!CGroupCommandAction::IsParticipantEligible(b, arg)) return 0;
  CToshi* city = GetExecutingToshi();
  // With recruits the city must not have conscripted yet and the executor's limit must cover them
  // all. Without recruits, moving existing troops needs just one edited officer, even after a
  // conscription.
  if (m_recruits > 0) return IsValidToshi(city) && !city->IsConscripted() && GetConscriptLimit(city, b) >= m_recruits;
  return m_edited.IsEmpty() ? 0 : 1;
}

int CChouheiAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(3101, {leader, p}));
  if (!AskYesNo(FormatWorldMessage(3103, {leader}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(3105, {p, leader}));
  return 1;
}

void CChouheiAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(p, FormatWorldMessage(3107, {p, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(3109, {leader, p}));
}

int CChouheiAction::AskApproval() {
  CBushou* proposer = GetProposer();
  CBushou* approver = GetApprover();
  // 14007 proposes raising recruits, 14008 a mere redistribution of troops.
  const int id = m_recruits >= 1 ? 14007 : 14008;
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(id, {proposer, approver, GetExecutingToshi()}));
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  const CString proposal = FormatWorldMessage(id, {proposer, approver, GetExecutingToshi()});
  return CommandServices().approvals->AskChouhei(*this, proposal) == 1 ? 1 : 0;
}

void CChouheiAction::ExecuteParticipant(CBushou* executor) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(executor)) return;
  CBushou* leader = GetLeader();
  const int orderBefore = city->GetPublicOrder();
  // One wide reserve: recruits first, then every officer's edit; recruits
  // the reserve cannot hold at the end are never raised (nor paid for). The
  // reserve moves only by what an officer really gains or gives up, so a
  // word beyond his limits or beyond the reserve neither makes soldiers
  // from nothing nor loses any; the dialog and the plans stay within both.
  long long reserve = static_cast<long long>(city->GetReserveTroops()) + m_recruits;
  struct Moved {
    CBushou* officer;
    int before;
  };
  std::vector<Moved> moved;
  // Edits are applied in list order against one running reserve. If it is empty, an officer who
  // gains gets nothing from another who hands soldiers back later in the list.
  for (CGameObject* o : m_edited) {
    auto* b = static_cast<CBushou*>(o);
    if (!IsValidBushou(b)) continue;
    const int old = b->GetSoldiers();
    const TroopEdit e = TroopEdit::Of(b);
    // Soldiers handed back never push the reserve past its cap without the
    // recruits: those are what gives way.
    const long long room = std::max<long long>(kReserveCap - (reserve - m_recruits), 0);
    if (e.IsChange()) {
      const int d = e.GetSoldiers();
      if (d > 0) {
        const int give = static_cast<int>(std::min<long long>({d, b->GetMaxSoldiers() - old, std::max(reserve, 0LL)}));
        if (give > 0) b->AddSoldiersMixTraining(give, 50);
        reserve -= give;
      } else {
        // He cannot return more than he has: a change of -500 from 300 soldiers hands back 300, if
        // the reserve has room.
        const int back = static_cast<int>(std::min<long long>({-static_cast<long long>(d), old, room}));
        b->SubSoldiers(back);
        reserve += back;
      }
    } else {
      // Limits the wanted number by his maximum, then by the reserve, then by the room for
      // returned soldiers. From 200 soldiers, a word of 1000 with a maximum of 800 and a reserve
      // of 300 ends at 500 and empties the reserve.
      long long s = std::clamp(e.GetSoldiers(), 0, b->GetMaxSoldiers());
      s = std::min(s, old + std::max(reserve, 0LL));
      s = std::max(s, old - room);
      b->SetSoldiers(static_cast<int>(s));
      // An officer left without soldiers has no training, as everywhere
      // else in the game: his word's training would pass to the troops he
      // is given later, untrained as they are.
      b->SetTraining(s > 0 ? e.GetTraining() : 0);
      reserve += old - s;
    }
    moved.push_back({b, old});
  }
  // The excess over the cap comes off the recruits: with 1000 recruits and a reserve of 3000400,
  // 600 are raised and the reserve settles at 3000000.
  const int raised = static_cast<int>(std::max<long long>(m_recruits - std::max(reserve - kReserveCap, 0LL), 0));
  reserve -= m_recruits - raised;
  // When no recruit fits, the city pays nothing and is not marked as conscripted.
  if (raised > 0) {
    const int cost = GetConscriptCost(raised);
    city->SubGold(cost);
    city->SubFood(cost);
    city->SubPopulation(raised);
    city->SetConscripted();
    // The executor's charisma softens the loss of order: 7 points below 30, 5 at 60, and 4 from 90
    // up.
    city->SubPublicOrder(7 - MinInt(executor->GetCharisma(), 90) / 30);
  }
  city->SetReserveTroops(static_cast<int>(std::clamp<long long>(reserve, 0, kReserveCap)));
  const bool human = IsPlayerBushou(leader) || IsPlayerBushou(executor);
  if (human) {
    if (raised > 0)
      ShowBushouSpeech(executor, FormatWorldMessageEx(3111, {}, {raised}, {executor, leader}));
    else
      ShowBushouSpeech(executor, FormatWorldMessage(3112, {executor, leader}));
  }
  // Tells players whose troops changed, apart from the leader. The counts are read again after all
  // edits, so the messages show what was really moved, not what was asked for.
  for (const Moved& m : moved) {
    CBushou* b = m.officer;
    const int now = b->GetSoldiers();
    if (b == leader || !IsPlayerBushou(b) || now == m.before) continue;
    // 3113 is for losing every soldier, 3114 for a gain, 3115 for a partial loss.
    const int id = now == 0 && m.before > 0 ? 3113 : now > m.before ? 3114 : 3115;
    DoShowMessage(FormatWorldMessageWith(id, {b, city}, {m.before, now}));
  }
  // orderBefore was read before the recruits lowered the order; with none raised, old and new are
  // the same.
  if (IsPlayerBushou(leader) || HasPlayerParticipant()) ReportObjectChange(city, kPublicOrderColumn, orderBefore, 87);
  AddExperience(executor, 40, 21, 0);
  if (raised > 0)
    for (CBushou* b : {leader, executor})
      if (IsPlayerBushou(b)) b->SetPlayerFlag2000();
}
