#include "commands/actions/DomesticActions.h"

#include "turn/CityPolicy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

// 農民 商人 警備軍 工匠
constexpr const char kFarmer[] = "\xB9\x41\xA5\xC1";
constexpr const char kMerchant[] = "\xB0\xD3\xA4\x48";
constexpr const char kGuard[] = "\xC4\xB5\xB3\xC6\xAD\x78";
constexpr const char kCommoner[] = "\xA6\xCA\xA9m";
constexpr const char kCraftsman[] = "\xA4u\xA6\x4B";

constexpr DomesticWork kWorks[] = {
    {CMD_CULTIVATE, 18, 18, 11, 1, 2, 14000, 3000, 3001, 3003, 3006, 3009, 25042, kFarmer, 4242, 3011, 0, 3013},
    {CMD_COMMERCE, 18, 18, 13, 1, 1, 14001, 11000, 11001, 11003, 11006, 11009, 25046, kMerchant, 4262, 11011, 0,
     11013},
    {CMD_PUBLIC_ORDER, 18, 20, 15, 0, 1, 14002, 11017, 11018, 11020, 11023, 11026, 25047, kGuard, 4248, 11028, 0,
     11030},
    {CMD_REPAIR, 12, 12, 16, 0, 0, 14005, 12017, 12018, 12020, 12023, 12026, 25049, kCommoner, -1, 12028, 1, 12030},
    {CMD_TECHNOLOGY, 15, 15, 17, 0, 0, 14004, 12000, 12001, 12003, 12006, 12009, 25048, kCraftsman, 4244, 12011, 0,
     12013},
};

int Ability(const CBushou* b, int column) {
  switch (column) {
    case 12:
      return b->GetWar();
    case 15:
      return b->GetIntelligence();
    default:
      return b->GetPolitics();
  }
}

DomesticApprovalAsker g_approvalAsker = nullptr;

}  // namespace

const DomesticWork& GetDomesticWork(int index) {
  for (const DomesticWork& w : kWorks)
    if (w.index == index) return w;
  return kWorks[2];
}

int DomesticCityValue(int index, const CToshi* c) {
  switch (index) {
    case CMD_CULTIVATE:
      return c->GetDevelopment();
    case CMD_COMMERCE:
      return c->GetCommerce();
    case CMD_REPAIR:
      return c->GetDefence();
    case CMD_TECHNOLOGY:
      return c->GetTechnology();
    default:
      return c->GetPublicOrder();
  }
}

int DomesticCityCap(int index, const CToshi* c) {
  switch (index) {
    case CMD_CULTIVATE:
      return c->GetDevelopmentMax();
    case CMD_COMMERCE:
      return c->GetCommerceMax();
    case CMD_REPAIR:
    case CMD_TECHNOLOGY:
      return 1000;
    default:
      return 100;
  }
}

bool IsDomesticWorkPossible(int index, const CToshi* city) {
  return IsValidToshi(city) && DomesticCityValue(index, city) < DomesticCityCap(index, city) && city->GetGold() > 9;
}

int DomesticAmount(int ability, int standing, int r) {
  const int a = ClampInt(ability, 10, 110);
  const int b = ClampInt(standing, 0, 100);
  return 2 * (a * (b + 100) * 2 / 1300 + r + 5);
}

DomesticApprovalAsker SetDomesticApprovalAsker(DomesticApprovalAsker asker) {
  DomesticApprovalAsker old = g_approvalAsker;
  g_approvalAsker = asker;
  return old;
}

CDomesticAction::CDomesticAction(CTask* parent, int index, CBushou* leader, const CBushouList& participants)
    : CGroupCommandAction(parent, index, leader, participants) {}

CDomesticAction::CDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver,
                                 const CBushouList& participants)
    : CGroupCommandAction(parent, index, leader, approver, participants) {}

bool CDomesticAction::Check(int arg) {
  return CGroupCommandAction::Check(arg) && IsDomesticWorkPossible(GetCommandIndex(), GetExecutingToshi());
}

bool CDomesticAction::IsHumanInvolved() const { return IsPlayerBushou(GetLeader()) || HasPlayerParticipant(); }

int CDomesticAction::AskApproval() {
  CBushou* proposer = GetLeader();
  CBushou* approver = GetApprover();
  CToshi* city = GetExecutingToshi();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer))
    ShowBushouSpeech(proposer, FormatWorldMessage(Work().proposalMessage, {proposer, approver, city}));
  if (!IsPlayerBushou(approver)) return CGroupCommandAction::AskApproval();
  if (g_approvalAsker) return g_approvalAsker(*this) == 1 ? 1 : 0;
  return AskYesNo(FormatWorldMessage(Work().proposalMessage, {proposer, approver, city}));
}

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

void CDomesticAction::Begin() {
  PayCosts();
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city)) return;
  m_before[0] = city->GetColumnValue(Work().cityColumn);
  if (Work().ordersDown) m_before[1] = city->GetPublicOrder();
}

void CDomesticAction::ExecuteParticipant(CBushou* p) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(p)) return;
  const DomesticWork& w = Work();
  city->SubGold(10);
  const int standing = p->GetToshiReputation(city);
  const int r = Random(5, 0);
  CBushou* helper = FindHelper(p);
  int amount = DomesticAmount(Ability(p, w.abilityColumn), standing, r);
  if (IsValidBushou(helper)) {
    ShowBushouSpeech(helper, FormatWorldMessage(w.helperMessage, {helper, p, GetLeader()}));
    amount *= 2;
  }
  AddExperience(p, amount, w.experienceCode, 2);
  const int rise = amount / 6;
  const int cap = DomesticCityCap(w.index, city);
  const int now = DomesticCityValue(w.index, city);
  const int next = MinInt(now + rise, MaxInt(cap, now));
  switch (w.index) {
    case CMD_CULTIVATE:
      city->SetDevelopment(next);
      break;
    case CMD_COMMERCE:
      city->SetCommerce(next);
      break;
    case CMD_REPAIR:
      city->SetDefence(next);
      break;
    case CMD_TECHNOLOGY:
      city->SetTechnology(next);
      break;
    default:
      city->SetPublicOrder(next);
      break;
  }
  if (w.ordersDown) city->SubPublicOrder(MaxInt(amount / 30, 1));
  if (w.marks) {
    CBushou* leader = GetLeader();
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
  if (!FindBestParticipant(best, humans) || !IsHumanInvolved()) return;
  const DomesticWork& w = Work();
  CBushou* leader = GetLeader();
  CToshi* city = GetExecutingToshi();
  if (IsPlayerBushou(best) && best->GetToshiReputation(city) > 20) {
    const int face = w.townspersonFace >= 0 ? w.townspersonFace : 4242 + Random(4, 0);
    const CString text = w.townspersonNamesLeader
                             ? FormatWorldMessage(w.townspersonMessage, {best, leader, city})
                             : FormatWorldMessage(w.townspersonMessage, {best, city});
    ShowNamedSpeech(w.townsperson, face, text);
  }
  ShowBushouSpeech(best, FormatWorldMessage(w.closingMessage, {best, leader, city}));
  ReportObjectChange(city, w.cityColumn, m_before[0], 87);
  if (w.ordersDown) ReportObjectChange(city, 15, m_before[1], 87);
  if (!humans.IsEmpty()) ReportStoredChanges(humans, 87);
}
