// Texts are written as they read: the build compiles them as Big5.
#include "commands/actions/DomesticActions.h"

#include <stdexcept>
#include <string>

#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "turn/CityPolicy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

// 農民 商人 警備軍 工匠
constexpr const char kFarmer[] = "農民";
constexpr const char kMerchant[] = "商人";
constexpr const char kGuard[] = "警備軍";
constexpr const char kCommoner[] = "百姓";
constexpr const char kCraftsman[] = "工匠";

// Direct without an approver, a proposal with one.
template <class Action>
CTask* Make(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& list) {
  // Each row's make pointer holds one instantiation of this, so callers can build any of the five
  // actions without naming its class.
  return IsValidBushou(approver) ? new Action(parent, leader, approver, list) : new Action(parent, leader, list);
}

// Rows are found by index, so their order is free. The value, raise and cap pointers must belong
// to the same city value as cityColumn: the work goes through the pointers, while Begin and Finish
// read and report the column. A row without a cap function must give fixedCap.
constexpr DomesticWork kWorks[] = {
    {.index = CMD_CULTIVATE,
     .ability = &CBushou::GetPolitics,
     .abilityColumn = 18,
     .experienceCode = 18,
     .cityColumn = 11,
     .value = &CToshi::GetDevelopment,
     .raise = &CToshi::SetDevelopment,
     .cap = &CToshi::GetDevelopmentMax,
     .fixedCap = 0,
     .ordersDown = true,
     .marks = 2,
     .limitReason = 4035,
     .proposalMessage = 14000,
     .requestMessage = 3000,
     .questionMessage = 3001,
     .acceptMessage = 3003,
     .refuseMessage = 3006,
     .replyMessage = 3009,
     .helperMessage = 25042,
     .townsperson = kFarmer,
     .townspersonFace = 4242,
     .townspersonMessage = 3011,
     .townspersonNamesLeader = false,
     .closingMessage = 3013,
     .make = &Make<CKaikonAction>,
     .look =
         {.frame = 13, .title = 164, .chooserTitle = 29018, .dialogHelp = 29016, .buttonHelp = 29017, .valueWidth = 4}},
    {.index = CMD_COMMERCE,
     .ability = &CBushou::GetPolitics,
     .abilityColumn = 18,
     .experienceCode = 18,
     .cityColumn = 13,
     .value = &CToshi::GetCommerce,
     .raise = &CToshi::SetCommerce,
     .cap = &CToshi::GetCommerceMax,
     .fixedCap = 0,
     .ordersDown = true,
     .marks = 1,
     .limitReason = 4036,
     .proposalMessage = 14001,
     .requestMessage = 11000,
     .questionMessage = 11001,
     .acceptMessage = 11003,
     .refuseMessage = 11006,
     .replyMessage = 11009,
     .helperMessage = 25046,
     .townsperson = kMerchant,
     .townspersonFace = 4262,
     .townspersonMessage = 11011,
     .townspersonNamesLeader = false,
     .closingMessage = 11013,
     .make = &Make<CShougyouAction>,
     .look =
         {.frame = 24, .title = 177, .chooserTitle = 29021, .dialogHelp = 29019, .buttonHelp = 29020, .valueWidth = 4}},
    {.index = CMD_PUBLIC_ORDER,
     .ability = &CBushou::GetPolitics,
     .abilityColumn = 18,
     .experienceCode = 20,
     .cityColumn = 15,
     .value = &CToshi::GetPublicOrder,
     .raise = &CToshi::SetPublicOrder,
     .cap = nullptr,
     .fixedCap = 100,
     .ordersDown = false,
     .marks = 1,
     .limitReason = 4037,
     .proposalMessage = 14002,
     .requestMessage = 11017,
     .questionMessage = 11018,
     .acceptMessage = 11020,
     .refuseMessage = 11023,
     .replyMessage = 11026,
     .helperMessage = 25047,
     .townsperson = kGuard,
     .townspersonFace = 4248,
     .townspersonMessage = 11028,
     .townspersonNamesLeader = false,
     .closingMessage = 11030,
     .make = &Make<CChianAction>,
     .look =
         {.frame = 1, .title = 148, .chooserTitle = 29024, .dialogHelp = 29022, .buttonHelp = 29023, .valueWidth = 3}},
    {.index = CMD_REPAIR,
     .ability = &CBushou::GetWar,
     .abilityColumn = 12,
     .experienceCode = 12,
     .cityColumn = 16,
     .value = &CToshi::GetDefence,
     .raise = &CToshi::SetDefence,
     .cap = nullptr,
     .fixedCap = 1000,
     .ordersDown = false,
     .marks = 0,
     .limitReason = 4040,
     .proposalMessage = 14005,
     .requestMessage = 12017,
     .questionMessage = 12018,
     .acceptMessage = 12020,
     .refuseMessage = 12023,
     .replyMessage = 12026,
     .helperMessage = 25049,
     .townsperson = kCommoner,
     .townspersonFace = -1,
     .townspersonMessage = 12028,
     .townspersonNamesLeader = true,
     .closingMessage = 12030,
     .make = &Make<CShuuhoAction>,
     .look =
         {.frame = 10, .title = 157, .chooserTitle = 29037, .dialogHelp = 29035, .buttonHelp = 29036, .valueWidth = 4}},
    {.index = CMD_TECHNOLOGY,
     .ability = &CBushou::GetIntelligence,
     .abilityColumn = 15,
     .experienceCode = 15,
     .cityColumn = 17,
     .value = &CToshi::GetTechnology,
     .raise = &CToshi::SetTechnology,
     .cap = nullptr,
     .fixedCap = 1000,
     .ordersDown = false,
     .marks = 0,
     .limitReason = 4039,
     .proposalMessage = 14004,
     .requestMessage = 12000,
     .questionMessage = 12001,
     .acceptMessage = 12003,
     .refuseMessage = 12006,
     .replyMessage = 12009,
     .helperMessage = 25048,
     .townsperson = kCraftsman,
     .townspersonFace = 4244,
     .townspersonMessage = 12011,
     .townspersonNamesLeader = false,
     .closingMessage = 12013,
     .make = &Make<CGijutsuAction>,
     .look =
         {.frame = 7, .title = 153, .chooserTitle = 29034, .dialogHelp = 29032, .buttonHelp = 29033, .valueWidth = 4}},
};

}  // namespace

const DomesticWork* FindDomesticWork(int index) {
  for (const DomesticWork& w : kWorks)
    if (w.index == index) return &w;
  return nullptr;
}

// CDomesticAction::Work() comes through here on each call, so an action built with another index
// throws at its first use of the row instead of working on a wrong city value.
const DomesticWork& GetDomesticWork(int index) {
  if (const DomesticWork* w = FindDomesticWork(index)) return *w;
  throw std::out_of_range("not a domestic command: " + std::to_string(index));
}

// The city is not tested here or in DomesticCityCap; callers must have checked it, as
// IsDomesticWorkPossible does first.
int DomesticCityValue(int index, const CToshi* c) { return (c->*GetDomesticWork(index).value)(); }

// Cultivation and commerce ask the city for its own maximum; the other three use the row's fixed
// number.
int DomesticCityCap(int index, const CToshi* c) {
  const DomesticWork& w = GetDomesticWork(index);
  return w.cap ? (c->*w.cap)() : w.fixedCap;
}

// The validity test must stay first, as the later ones read through the pointer. Gold above 9
// covers the 10 that one participant spends.
bool IsDomesticWorkPossible(int index, const CToshi* city) {
  return IsValidToshi(city) && DomesticCityValue(index, city) < DomesticCityCap(index, city) && city->GetGold() > 9;
}

// Ability 80, standing 50 and r 2 give 80 * 150 * 2 / 1300 = 18, then 2 * (18 + 2 + 5) = 50. The
// clamps and r up to 4 keep the result between 12 and 84.
int DomesticAmount(int ability, int standing, int r) {
  const int a = ClampInt(ability, 10, 110);
  const int b = ClampInt(standing, 0, 100);
  return 2 * (a * (b + 100) * 2 / 1300 + r + 5);
}

CDomesticAction::CDomesticAction(CTask* parent, int index, CBushou* leader, const CBushouList& participants)
    : CGroupCommandAction(parent, index, leader, participants) {}

CDomesticAction::CDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver,
                                 const CBushouList& participants)
    : CGroupCommandAction(parent, index, leader, approver, participants) {}

// The group's own conditions come first; the city's are looked at only when those hold.
bool CDomesticAction::Check(int arg) {
  return CGroupCommandAction::Check(arg) && IsDomesticWorkPossible(GetCommandIndex(), GetExecutingToshi());
}

// The approver does not count here: a player who merely approved gets no closing speeches or
// reports from Finish.
bool CDomesticAction::IsHumanInvolved() const { return IsPlayerBushou(GetLeader()) || HasPlayerParticipant(); }

// The proposal is spoken when either side is a player, but only a player approver is asked through
// the approvals service. Any other approver is decided by the base class, even when the proposer
// is a player.
int CDomesticAction::AskApproval() {
  CBushou* proposer = GetLeader();
  CBushou* approver = GetApprover();
  CToshi* city = GetExecutingToshi();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(Work().proposalMessage, {proposer, approver, city}));
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  const CString proposal = FormatWorldMessage(Work().proposalMessage, {proposer, approver, city});
  // Only the answer 1 approves; every other answer becomes a plain 0.
  return CommandServices().approvals->AskDomestic(*this, proposal) == 1 ? 1 : 0;
}

// Computer officers agree silently. A player hears the request and is asked; his yes is spoken
// here, while the speeches for a no are in OnParticipantRefused.
int CDomesticAction::AskParticipantConsent(CBushou* p) {
  if (!p->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  ShowBushouSpeech(leader, FormatWorldMessage(Work().requestMessage, {leader, p}));
  if (!AskYesNo(FormatWorldMessage(Work().questionMessage, {leader}))) return 0;
  ShowBushouSpeech(p, FormatWorldMessage(Work().acceptMessage, {p, leader, GetExecutingToshi()}));
  return 1;
}

void CDomesticAction::OnParticipantRefused(CBushou* p) {
  CBushou* leader = GetLeader();
  CToshi* city = GetExecutingToshi();
  ShowBushouSpeech(p, FormatWorldMessage(Work().refuseMessage, {p, leader, city}));
  ShowBushouSpeech(leader, FormatWorldMessage(Work().replyMessage, {leader, p, city}));
}

// The city's values are noted before any participant works, so that Finish can report the change
// made by the whole group rather than by its last member.
void CDomesticAction::Begin() {
  PayCosts();
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city)) return;
  m_before[0] = city->GetColumnValue(Work().cityColumn);
  // Noted only for the rows whose work lowers public order; Finish reads this slot under the same
  // condition.
  if (Work().ordersDown) m_before[1] = city->GetPublicOrder();
}

// One participant's share: gold is spent, the amount worked out, then experience, the city value
// and public order follow from that one number. Values are read afresh for each participant, so
// each builds on what the one before him left.
void CDomesticAction::ExecuteParticipant(CBushou* p) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(p)) return;
  const DomesticWork& w = Work();
  city->SubGold(10);
  const int standing = p->GetToshiReputation(city);
  const int r = Random(5, 0);
  CBushou* helper = FindHelper(p);
  int amount = DomesticAmount((p->*w.ability)(), standing, r);
  if (IsValidBushou(helper)) {
    ShowBushouSpeech(helper, FormatWorldMessage(w.helperMessage, {helper, p, GetLeader()}));
    // Doubling comes before the amount is used, so a helper also doubles what goes into the
    // experience and the loss of public order, not just the rise.
    amount *= 2;
  }
  // The change is kept and told with the whole work's result, not here.
  AddExperience(p, amount, w.experienceCode, 2);
  // An amount of 50 raises the value by 8; doubled to 100 by a helper, by 16.
  const int rise = amount / 6;
  const int cap = DomesticCityCap(w.index, city);
  const int now = DomesticCityValue(w.index, city);
  // The upper bound is the cap or the present value, whichever is higher. At 995 of 1000 a rise of
  // 8 stops at 1000, and a value already above its cap stays where it is instead of being pulled
  // down.
  const int next = MinInt(now + rise, MaxInt(cap, now));
  (city->*w.raise)(next);
  // Each participant costs at least 1 public order; an amount of 100 costs 3.
  if (w.ordersDown) city->SubPublicOrder(MaxInt(amount / 30, 1));
  if (w.marks) {
    CBushou* leader = GetLeader();
    // The leader is marked along with every participant, so a player who leads gets the marks even
    // when the work is done by computer officers.
    for (CBushou* b : {leader, p}) {
      if (!IsPlayerBushou(b)) continue;
      if (w.marks == 2) b->SetPlayerFlag1000();
      b->SetPlayerFlag4000();
    }
  }
}

void CDomesticAction::Finish() {
  CBushou* best = NoneBushou();
  CBushouList humans(50);
  // The search runs first because it supplies the best participant and the players' list used
  // below. Without a player involved the method ends silently; the city has already been changed
  // by then.
  if (!FindBestParticipant(best, humans) || !IsHumanInvolved()) return;
  const DomesticWork& w = Work();
  CBushou* leader = GetLeader();
  CToshi* city = GetExecutingToshi();
  // A townsperson gives thanks only to a player who did best and whose standing in the city is
  // above 20.
  if (IsPlayerBushou(best) && best->GetToshiReputation(city) > 20) {
    // Only the repair row has no face of its own and draws one, starting from 4242.
    const int face = w.townspersonFace >= 0 ? w.townspersonFace : 4242 + Random(4, 0);
    // The arguments go by position: the city comes third when the leader is named and second when
    // he is not. A row's flag must therefore fit its message.
    const CString text = w.townspersonNamesLeader
                             ? FormatWorldMessage(w.townspersonMessage, {best, leader, city})
                             : FormatWorldMessage(w.townspersonMessage, {best, city});
    ShowNamedSpeech(w.townsperson, face, text);
  }
  ShowBushouSpeech(best, FormatWorldMessage(w.closingMessage, {best, leader, city}));
  ReportObjectChange(city, w.cityColumn, m_before[0], 87);
  // Column 15 is public order, the column that the public order command itself raises; that row
  // has ordersDown off, so it is not reported twice.
  if (w.ordersDown) ReportObjectChange(city, 15, m_before[1], 87);
  if (!humans.IsEmpty()) ReportStoredChanges(humans, 87);
}
