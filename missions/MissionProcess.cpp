/*
 * Carries a mission from its offer to its verdict, with the keyed numbers and texts both sides
 * use. An order process announces, stores the mission in the officer, asks for confirmation and
 * follows up; a result process later reads that stored mission, judges it, rewards or punishes,
 * and clears it. Both advance one state per call of Run, and the classes of the single codes fill
 * in the virtual steps. Besides the officer's mission data, they share the record's mission key
 * and one global route table, which must be built before distances are read.
 */
#include "missions/MissionProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/DocSeams.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "platform/mfc/WinApp.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Player.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

CGameData* Data() { return GetGameDataOfDoc(); }

std::uint32_t MissionKey() {
  CGameRecord* r = CMissionProcess::Record();
  return r ? r->GetMissionRandomKey() : 0;
}

// Skill bits.

}  // namespace

// ---- keyed numbers and texts ----

int MissionRandom(int n, int a, int b) {
  // Also keeps the modulo below away from 0, and gives a list of one entry its index 0.
  if (n < 2) return 0;
  // A key of 0 would cancel the product and make every draw start from 12345, whatever a and b
  // are.
  const std::uint32_t key = std::max<std::uint32_t>(MissionKey(), 1u);
  const std::uint32_t sum = static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b);
  // Only the sum of a and b counts, so swapping them changes nothing. With key 1, a 2 and b 3,
  // 12345 - 5 * 12691 wraps to 14426 in the low 15 bits; for n = 100 that gives 26.
  const std::uint32_t v = (12345u - key * sum * 12691u) & 0x7FFFu;
  return static_cast<int>(v % static_cast<std::uint32_t>(n));
}

// The roll lies between 0 and 99, so p of 0 or less never succeeds and p of 100 or more always
// does. A repeated call with the same keys repeats the answer, not a new roll.
bool MissionChance(int p, int a, int b) { return MissionRandom(100, a, b) < p; }

namespace {
// Every %s takes the one text, each %d the next number, in whatever order
// the text asks for them.
std::vector<MessageArg> ByKind(std::initializer_list<int> values, const char* text) {
  // The marker comes first and switches the formatter to filling by kind; a null text adds no
  // argument at all.
  std::vector<MessageArg> args{MessageArg::ByKind()};
  for (int v : values) args.emplace_back(v);
  if (text) args.emplace_back(text);
  return args;
}
}  // namespace

CString FillFormat(const CString& format, std::initializer_list<int> values, const char* text) {
  const std::vector<MessageArg> args = ByKind(values, text);
  return FormatMessageText(format.GetString(), args.data(), args.size());
}

CString MissionFill(int id, std::initializer_list<const CGameObject*> params, std::initializer_list<int> values,
                    const char* text) {
  // The temporary vector lives until the whole return expression is done, so the span is valid
  // during the call but must not be kept.
  return FormatWorldMessageWith(id, params, std::span<const MessageArg>(ByKind(values, text)));
}

CString MissionText(int id, std::initializer_list<const CGameObject*> params, std::initializer_list<int> values) {
  return MissionFill(id, params, values);
}

CString MissionFormat(int id, std::initializer_list<const CGameObject*> params,
                      std::initializer_list<MessageArg> values) {
  return FormatWorldMessageWith(id, params, values);
}

// ---- the common base ----

CGameRecord* CMissionProcess::Record() {
  CGameData* d = Data();
  return d ? d->GetGameRecord() : nullptr;
}
int CMissionProcess::Year() { return Record() ? Record()->GetYear() : 0; }
// Without a record the month is 1, not 0, so calculations with Month() - 1 do not go negative.
int CMissionProcess::Month() { return Record() ? Record()->GetMonth() : 1; }

CBushou* CMissionProcess::GetCounterpart(CBushou* officer) {
  if (!IsValidBushou(officer)) return NoneBushou();
  CKunshu* force = officer->GetKunshu();
  if (!IsValidKunshu(force)) return NoneBushou();
  CBushou* ruler = force->GetRulerBushou();
  if (!officer->IsKunshu()) return IsValidBushou(ruler) ? ruler : NoneBushou();
  CBushouList list;
  // A ruler needs at least one officer besides himself to have a counterpart.
  if (force->GetBushouList(list) < 2) return NoneBushou();
  std::vector<CBushou*> members;
  for (int i = 0; i < list.GetCount(); ++i) members.push_back(list.GetAt(i));
  // The offsets put post before merit: a strategist with merit 0 has 120002, still above a
  // governor with merit 60000 at 120001. The ruler's -1 keeps him behind officers with merit of 0
  // or more, so he does not become his own counterpart.
  auto key = [](const CBushou* b) {
    switch (b->GetStatus()) {
      case STATUS_KUNSHU:
        return -1;
      case STATUS_GUNSHI:
        return b->GetMerit() + 120002;
      case STATUS_TAISHU:
        return b->GetMerit() + 60001;
      default:
        return b->GetMerit();
    }
  };
  // The stable sort leaves officers with equal keys in the order of the force's list, so ties
  // always resolve the same way.
  std::stable_sort(members.begin(), members.end(), [&](const CBushou* x, const CBushou* y) { return key(x) > key(y); });
  return members.front();
}

// As in every task of the game: 0 and 1 become 2 and 2 returns to the
// parent, so a mission ending in 0 or 1 returns one step later than one in
// 2 (no mission step sets either); any other state below the first step,
// which no step sets, starts the process again rather than leave it stuck.
bool CMissionProcess::HandleEndStates(int& state) {
  // False leaves a real step to the caller; after true the caller's Run must return, because this
  // call has been used up.
  if (state >= kProcessFirstState) return false;
  if (state == 0 || state == 1)
    state = 2;
  else if (state == 2)
    SetNext(GetParent(), 0);
  else
    state = kProcessFirstState;
  return true;
}

void CMissionProcess::Say(CBushou* speaker, const CString& text) {
  // An empty text shows nothing, so a step without a line may pass one.
  if (IsValidBushou(speaker) && !text.IsEmpty()) Services().presenter->ShowBushouSpeech(speaker, text.GetString());
}
void CMissionProcess::Tell(const CString& text, int sound) {
  if (!text.IsEmpty()) Services().presenter->ShowMessage(text.GetString(), sound);
}
void CMissionProcess::DoShowMessage(const char* text, int sound) {
  Services().presenter->ShowMessage(text, sound, -1, 0x7FFFFFFF);
}
void CMissionProcess::Envoy(const CString& text) {
  if (!text.IsEmpty()) Services().presenter->ShowNamedSpeech("使者", 4249, text.GetString());
}

bool CMissionProcess::AskYes(const CString& text) {
  // A headless script that has run dry refuses, so an unattended run never
  // takes on a mission nobody chose.
  if (auto* headless = dynamic_cast<CHeadlessTurnDisplay*>(&TurnDisplay()))
    if (headless->answers.empty()) {
      // The question is still recorded, so the script's log shows where the answers ran out.
      headless->Record({"yesno", std::string(text.GetString()) + " -> (none)"});
      return false;
    }
  // Only the answer 1 is a yes; any other return value counts as No.
  return Services().presenter->AskYesNo(text.GetString()) == 1;
}

void CMissionProcess::PlaySound(int effect) { ::PlaySE(effect, 0); }

void CMissionProcess::AddHistoryOf(CBushou* officer, const CString& text, int statusMask) {
  if (IsValidBushou(officer) && !text.IsEmpty()) officer->AddHistory(text.GetString(), 0, statusMask, Year(), Month());
}

// ---- results ----

CMissionResultProcess::CMissionResultProcess(CBushou* officer, CTask* parent)
    : CMissionProcess(parent), m_bushou(officer) {}

// The steps of Run use m_bushou without testing it, so this check must have passed before they
// start.
bool CMissionResultProcess::Check(int) { return IsValidBushou(m_bushou); }

void CMissionResultProcess::Run() {
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kStart:
      m_state = kJudge;
      break;
    case kJudge: {
      const int r = Judge();
      // Any verdict other than 1 or 2 leaves the mission running.
      m_state = r == 1 ? kSuccess : r == 2 ? kFailure : kInProgress;
      break;
    }
    case kSuccess:
      OnSuccess();
      m_success = 1;
      m_state = kAfterSuccess;
      break;
    case kFailure:
      OnFailure();
      m_state = kResetMission;
      break;
    case kAfterSuccess:
      // The reward comes before the reset because it still reads the stored mission: its code keys
      // the skill draws, and its place appears in the messages.
      OnAfterSuccess();
      m_state = kResetMission;
      break;
    case kInProgress:
      OnInProgress();
      // This path goes past kResetMission, so the stored mission remains for the next judgement.
      m_state = 2;
      break;
    case kResetMission:
      m_bushou->ResetMission(0);
      if (m_success) m_bushou->SetPlayerSwitch();
      m_state = 2;
      break;
    default:
      m_state = 2;
      break;
  }
}

// Counting in months, a due date of month 12 in year 190 is 2292 and month 1 of 191 is 2293, so it
// is due. The due month itself already counts.
bool CMissionResultProcess::IsDue() const {
  // One comparison of year and month together: a December due date stays
  // due in the months of the next year.
  return Year() * 12 + Month() >= m_bushou->GetMissionDueYear() * 12 + m_bushou->GetMissionDueMonth();
}

bool CMissionResultProcess::IsAbandoned() const { return m_bushou->IsZaiya() || m_bushou->TestPlayerFlag800(); }

namespace {
void ShowWithSound(const CString& text, int effect) {
  ::EnableBGM(FALSE);
  // The window plays the jingle and holds until it has sounded.
  if (!text.IsEmpty())
    Services().presenter->ShowMessage(text.GetString(), effect);
  else
    ::PlaySE(effect, 0);
  // Music returns only if the record has it enabled, so a player who turned it off does not get it
  // back through a mission message.
  CGameRecord* r = CMissionProcess::Record();
  if (r && r->IsBGMEnabled()) ::EnableBGM(TRUE);
}
}  // namespace

void CMissionResultProcess::ShowSuccessMessage(const CString& text) { ShowWithSound(text, kMissionSoundSuccess); }
void CMissionResultProcess::ShowFailureMessage(const CString& text) { ShowWithSound(text, kMissionSoundFailure); }

void CMissionResultProcess::Reward(CBushou* officer, int n) {
  officer->AddFame(n);
  // Fame goes to any officer, but merit only to one in a vassal's post; a strategist gains his own
  // value on top.
  if (officer->IsStatusIn(kStatusMaskVassal)) officer->AddMerit(n);
  if (officer->IsGunshi()) officer->AddGunshiValue(n);
}

void CMissionResultProcess::Penalize(CBushou* officer, int n) {
  officer->SubFame(n);
  if (officer->IsStatusIn(kStatusMaskVassal)) {
    // Merit already below his grade's threshold is left as it is: a
    // negative cut would raise it.
    const int room = std::max(0, officer->GetMerit() - MeritForGrade(officer->GetGrade()));
    // The cut stops at the grade's threshold: with merit 1050, a threshold of 1000 and n = 100, he
    // loses 50. Fame above is cut by the full n.
    officer->SubMerit(std::min(n, room));
  }
  if (officer->IsGunshi()) officer->SubGunshiValue(n);
}

namespace {
// Does nothing for an officer who is no ruler, so results can call the loyalty changes without
// asking first. The amount travels as an argument because a plain function pointer cannot carry
// captured values.
void ForEachVassal(CBushou* officer, void (*f)(CBushou*, int), int n) {
  if (!officer->IsKunshu()) return;
  CKunshu* force = officer->GetKunshu();
  CBushouList list;
  if (IsValidKunshu(force)) force->GetBushouList(list);
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetAt(i)->IsStatusIn(kStatusMaskVassal)) f(list.GetAt(i), n);
}
}  // namespace

void CMissionResultProcess::RaiseForceLoyalty(CBushou* officer, int n) {
  ForEachVassal(
      officer, [](CBushou* b, int k) { b->AddLoyalty(k); }, n);
}
void CMissionResultProcess::LowerForceLoyalty(CBushou* officer, int n) {
  ForEachVassal(
      officer, [](CBushou* b, int k) { b->SubLoyalty(k); }, n);
}

void CMissionResultProcess::RaiseVassalLoyalty() {
  if (m_bushou->IsKunshu()) return;
  // Lower duty brings a larger gain: duty 0 gives 10, duty 15 gives 5, and from 30 on nothing. The
  // lower bound of 0 prevents a reward from turning into a loss.
  m_bushou->AddLoyalty(std::max(10 - m_bushou->GetDuty() / 3, 0));
}

CToshi* CMissionResultProcess::GetMissionPlace(CBushou* officer) {
  switch (officer->GetMissionCode()) {
    case 0: {
      CToshiList cities;
      CShuu* p = officer->GetMissionShuu();
      if (!IsValidShuu(p) || p->CollectToshi(cities) == 0) return NoneToshi();
      // The draw is keyed by the officer, so repeated messages name the same city as long as the
      // key and the province's list stay unchanged.
      return cities.GetAt(MissionRandom(cities.GetCount(), officer->GetId(), 0));
    }
    case 1:
    case 22:
      return officer->GetMissionToshi();
    case 3:
    case 4:
    case 5:
    case 6:
      return officer->GetToshi();
    default:
      return NoneToshi();
  }
}

// False means that nothing was given, and OnAfterSuccess then pays gold. The two rewards each
// raise a vassal's loyalty themselves, so the caller must not add it again.
bool CMissionResultProcess::RewardItem() {
  CBushou* b = m_bushou;
  CKunshu* force = b->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  const int rulerId = IsValidBushou(ruler) ? ruler->GetId() : -1;
  if (b->IsKunshu()) {
    // A ruler is measured by his reputation in his city, a vassal by his intimacy with the ruler,
    // both needing at least 51. A value of 80 gives a ruler a 40 % chance and a vassal 26 %.
    const int c = std::min(100, b->GetToshiReputation(b->GetToshi()));
    if (c < 51 || !MissionChance(c / 2, b->GetId(), rulerId)) return false;
  } else {
    const int c = IsValidBushou(ruler) ? std::min(100, b->GetIntimacy(ruler)) : 0;
    if (c < 51 || !MissionChance(c / 3, b->GetId(), rulerId)) return false;
  }
  CGameData* d = Data();
  std::vector<CItem*> pool;
  for (int i = 0; i < kItemCount; ++i) {
    CItem* item = d->GetItem(i);
    // Items with a valid holder stay with him, and ids 54 to 56 are never given as a reward.
    if (!IsValidItem(item) || IsValidBushou(item->GetHolder()) || (i >= 54 && i <= 56)) continue;
    // Such an item enters the pool only for an officer with the stigmata skill, and then only when
    // the 95 % roll misses, about one time in twenty.
    if (item->IsSeijuu() && !(b->HasSkill(kSkillStigmata) && !MissionChance(95, b->GetId(), i))) continue;
    pool.push_back(item);
  }
  if (pool.empty()) return false;
  CItem* item = pool[static_cast<std::size_t>(MissionRandom(static_cast<int>(pool.size()), b->GetId(), rulerId))];
  b->ReceiveItem(item);
  Tell(FormatWorldMessage(51003, {b, ruler, GetMissionPlace(b), item}));
  RaiseVassalLoyalty();
  return true;
}

void CMissionResultProcess::RewardGold() {
  CBushou* b = m_bushou;
  CKunshu* force = b->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  const int salary = b->IsKunshu() ? 250 : b->GetSalary();
  // Four salaries, cut so that his gold does not pass 3000000: a ruler is due 4 * 250 = 1000, but
  // gets 500 when he holds 2999500. At the limit no message appears, though a vassal's loyalty
  // still rises.
  const int amount = std::min(std::max(3000000 - std::max(b->GetGold(), 0), 0), 4 * salary);
  if (amount > 0) {
    b->AddGold(amount);
    Tell(MissionFill(51005, {b, ruler, GetMissionPlace(b)}, {amount}));
  }
  RaiseVassalLoyalty();
}

bool CMissionResultProcess::RewardSkill(std::uint32_t mask) {
  CBushou* b = m_bushou;
  const int code = b->GetMissionCode();
  // Skills he already has are dropped first, so neither the chance nor the search is spent on
  // them.
  mask &= ~b->GetSkillFlags();
  if (mask == 0 || !MissionChance(30, b->GetId(), code)) return false;
  // The search starts at a keyed skill and wraps round, from 30 to 31, 0, 1 and so on, giving the
  // first one allowed by the mask and then stopping.
  const int start = MissionRandom(32, b->GetId(), code);
  for (int i = 0; i < 32; ++i) {
    const int s = (start + i) % 32;
    // Stigmata needs an extra 10 % roll. If it is the only skill left in the mask and that roll
    // misses, the loop ends without a reward.
    if (s == SkillNumber(kSkillStigmata) && !MissionChance(10, b->GetId(), SkillNumber(kSkillStigmata))) continue;
    if (!(mask & (1u << s))) continue;
    b->AddSkill(1u << s);
    Tell(MissionFill(1089, {b}, {}, SkillName(s)), kMissionSoundSkill);
    return true;
  }
  return false;
}

void CMissionResultProcess::RewardAbility(int ability, std::uint32_t skillMask) {
  // Any ability outside 0 to 2 counts as charisma. The experience is certain, while the skill
  // afterwards depends on RewardSkill's chance.
  switch (ability) {
    case 0:
      m_bushou->AddWarExp(100, 0);
      break;
    case 1:
      m_bushou->AddIntelligenceExp(100, 0);
      break;
    case 2:
      m_bushou->AddPoliticsExp(100, 0);
      break;
    default:
      m_bushou->AddCharismaExp(100, 0);
      break;
  }
  RewardSkill(skillMask);
}
// Bit s of a mask stands for skill number s: this one allows 4 to 15. The masks overlap, so skills
// 6 and 12 can also come from the intelligence and politics rewards.
void CMissionResultProcess::RewardWar() { RewardAbility(0, 0xFFF0u); }
void CMissionResultProcess::RewardIntelligence() { RewardAbility(1, 0x1FF1040u); }
void CMissionResultProcess::RewardPolitics() { RewardAbility(2, 0xC0010C7u); }
void CMissionResultProcess::RewardCharisma() { RewardAbility(3, 0xFA080004u); }

void CMissionResultProcess::OnAfterSuccess() {
  if (!RewardItem()) RewardGold();
}

void CMissionResultProcess::OnInProgress() {
  CBushou* b = m_bushou;
  if (!b->IsStatusIn(kStatusMaskVassal) || b->TestPlayerByteFlag()) return;
  const int due = b->GetMissionDueYear() * 12 + b->GetMissionDueMonth();
  // Only the month directly before the due month qualifies; the due month itself is too late for
  // an extension.
  if (due - (Year() * 12 + Month()) != 1) return;
  CKunshu* force = b->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  if (!IsValidBushou(ruler)) return;
  const int c = std::min(100, b->GetIntimacy(ruler));
  if (c < 51 || !MissionChance(c / 2, b->GetId(), ruler->GetId())) return;
  Say(ruler, FormatWorldMessage(51000, {ruler, b}));
  Say(b, FormatWorldMessage(51001, {b, ruler}));
  Tell(FormatWorldMessage(51002, {b}));
  // The month is made zero-based before adding three, so the year carries correctly: due month 11
  // gives 13, which is month 2 of the next year.
  const int m = b->GetMissionDueMonth() - 1 + 3;
  b->SetMissionDueYear(b->GetMissionDueYear() + m / 12);
  b->SetMissionDueMonth(m % 12 + 1);
  // The test at the top reads this flag, so the same deadline is not extended again while it is
  // set.
  b->SetPlayerByteFlag();
}

void CMissionResultProcess::ShowChronology() {
  if (CTavoDoc* doc = GetDocument()) AppServices().officerDialogs->ShowChronology(*doc, m_bushou, AfxGetMainWnd());
}

void CMissionResultProcess::ReportPair(int oldMerit, int oldFame) {
  TurnDisplay().ReportBushouPairChange(m_bushou, oldMerit, oldFame, -1);
}

void CMissionResultProcess::ReportAbandoned(int freeMessage, int leftMessage, int freeHistory, int leftHistory,
                                            const CGameObject* target) {
  CBushou* b = m_bushou;
  const bool free = b->IsZaiya();
  ReportAbandonedSteps(MissionText(free ? freeMessage : leftMessage, {b, target}, {Year(), Month()}),
                       FormatWorldMessage(free ? freeHistory : leftHistory, {b, target}));
}

// ---- orders ----

CMissionOrderProcess::CMissionOrderProcess(int code, CBushou* officer, CTask* parent)
    : CMissionProcess(parent), m_bushou(officer), m_code(code) {}

bool CMissionOrderProcess::Check(int) { return IsValidBushou(m_bushou); }

void CMissionOrderProcess::Run() {
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      break;
    case kAnnounce:
      Announce();
      m_state = kAssign;
      break;
    case kAssign:
      Assign();
      m_state = kConfirm;
      break;
    case kConfirm:
      // The mission is already stored at this point, which lets the mission dialog show it during
      // the interview. Returning 0 does not remove it by itself; a refusal has to go through
      // Withdraw.
      m_state = Confirm() ? kAfterAssign : 2;
      break;
    case kAfterAssign:
      AfterAssign();
      m_state = 2;
      break;
    default:
      m_state = 2;
      break;
  }
}

// Months count from 0 for the carry: one month from month 12 gives (11 + 1) / 12 = 1 year more and
// month 12 % 12 + 1 = 1.
int CMissionOrderProcess::DueYear() const { return Year() + (Month() - 1 + m_months) / 12; }
int CMissionOrderProcess::DueMonth() const { return (Month() - 1 + m_months) % 12 + 1; }

void CMissionOrderProcess::Assign() {
  CBushou* b = m_bushou;
  // Old mission data is cleared before the new values and lists go in, so the reset must stay
  // first.
  b->ResetMission(0);
  b->SetMissionCode(m_code);
  // City and post are noted as they are at the start, which lets a later judgement compare them
  // with the present ones.
  b->SetMissionBaseToshi(b->GetToshi());
  b->SetMissionBaseStatus(b->GetStatus());
  b->SetMissionDueYear(DueYear());
  b->SetMissionDueMonth(DueMonth());
  CGameData* d = Data();
  CKunshu* force = b->GetKunshu();
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = d->GetToshi(i);
    if (!IsValidToshi(city)) continue;
    // Cities are split by owner at the time of the order; those without a valid force go into
    // neither list. For an officer without a force, all ruled cities count as the others'.
    if (IsValidKunshu(force) && city->GetKunshu() == force)
      b->AddToMissionOwnToshi(city);
    else if (IsValidKunshu(city->GetKunshu()))
      b->AddToMissionOtherToshi(city);
  }
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = d->GetBushou(i);
    if (IsValidBushou(o) && o->IsStatusIn(kStatusMaskServing) && IsValidKunshu(force) && o->GetKunshu() == force)
      b->AddMissionTargetBushou(o);
  }
}

bool CMissionOrderProcess::AskAcceptance(const CString& question, const CString& refusal) {
  for (;;) {
    if (AskYes(question)) return true;
    // With no answers left, AskYes says No to both questions, and the loop would never end.
    if (dynamic_cast<CHeadlessTurnDisplay*>(&TurnDisplay()) &&
        static_cast<CHeadlessTurnDisplay&>(TurnDisplay()).answers.empty())
      return false;
    if (AskYes(refusal)) return false;
    // A game told to end (a quit waiting in the queue) has every box answer
    // at once: the question would come round for ever.
    MSG quit;
    // The quit message is only looked at, not removed, so the message loop still receives it.
    if (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return false;
  }
}

void CMissionOrderProcess::ShowMissionDialog() {
  // Over the main window, as the menu opens it: without a parent the dialog
  // would belong to whatever popup was last active.
  if (CTavoDoc* doc = GetDocument()) AppServices().officerDialogs->ShowMissions(*doc, m_bushou, AfxGetMainWnd());
}

void CMissionOrderProcess::Withdraw() {
  // The refusal code is written after the reset, so the officer ends up with 254 instead of the
  // mission that was stored.
  m_bushou->ResetMission(0);
  m_bushou->SetMissionCode(kMissionRefused);
}

bool StandsInRulersTerritory(const CBushou* officer) {
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  // Both cities must be valid before their ids are used for the group lookup; a missing ruler or
  // city counts as not standing there.
  if (!IsValidBushou(ruler) || !IsValidToshi(ruler->GetToshi()) || !IsValidToshi(officer->GetToshi())) return false;
  CGameData* d = Data();
  return d->GetToshiGroup(ruler->GetToshi()->GetId()) == d->GetToshiGroup(officer->GetToshi()->GetId());
}

bool CTerritoryMissionOrderProcess::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  // Only officers in a vassal's post are held to the territory; a ruler or a free officer passes.
  return !b->IsStatusIn(kStatusMaskVassal) || StandsInRulersTerritory(b);
}

// ---- the route table ----

namespace {
// Rows are cities of the force, columns the cities reached from them. There is one table for the
// whole program, and each build overwrites it.
std::uint8_t g_route[kToshiCount][kToshiCount];
}

void BuildMissionRouteTable(CBushou* officer) {
  // An entry is a single byte, so memset can write the value 255 directly. If the force is not
  // valid, the table stays entirely unreached.
  std::memset(g_route, kRouteUnreached, sizeof g_route);
  CGameData* d = Data();
  CKunshu* force = officer->GetKunshu();
  if (!IsValidKunshu(force)) return;
  for (int i = 0; i < kToshiCount; ++i) {
    if (d->GetToshi(i)->GetKunshu() != force) continue;
    bool visited[kToshiCount] = {};
    // A breadth-first search, one ring of cities at a time: the first visit is the shortest way,
    // so a visited city is not entered again. Along a chain from own city A to B to C, B gets 1
    // and C gets 2.
    std::vector<int> level{i};
    visited[i] = true;
    g_route[i][i] = 0;
    int steps = 1;
    int queued = 1;
    // Stops when a ring brings no new city or when all cities have been seen.
    while (!level.empty() && queued < kToshiCount) {
      std::vector<int> next;
      for (int a : level) {
        // An allied city is marked but not searched further, so a road cannot lead through it;
        // cities behind it need another way round.
        if (g_route[i][a] == kRouteAllied) continue;
        CToshi* city = d->GetToshi(a);
        for (int n = 0; n < 6; ++n) {
          CToshi* nb = city->GetNeighbour(n);
          // The neighbour list is read up to its first invalid entry, so entries after a gap are
          // not seen.
          if (!IsValidToshi(nb)) break;
          const int id = nb->GetId();
          if (visited[id]) continue;
          visited[id] = true;
          next.push_back(id);
          ++queued;
          CKunshu* owner = nb->GetKunshu();
          g_route[i][id] =
              (IsValidKunshu(owner) && force->IsAllied(owner)) ? kRouteAllied : static_cast<std::uint8_t>(steps);
        }
      }
      level.swap(next);
      ++steps;
    }
  }
}

int GetMissionRoute(int from, int to) {
  if (from < 0 || from >= kToshiCount || to < 0 || to >= kToshiCount) return kRouteUnreached;
  return g_route[from][to];
}

int GetRouteDistance(int ownCity, int city) {
  const int v = GetMissionRoute(ownCity, city);
  // Covers both special values, 254 and 255; anything lower is a real number of steps, with 0 for
  // the city itself.
  return v >= kRouteAllied ? -1 : v;
}
