/*
 * Prices food trades and carries them out for a city. Four free functions do the arithmetic from a
 * given rate; the buy and sell actions supply the rate and call them, both for quotes and in
 * ExecuteParticipant. The base action holds the shared checks and dialogue and takes its message
 * numbers from GetLines, so the two kinds of trade differ in rate, formula and lines.
 */
#include "commands/actions/MarketActions.h"
#include "commands/actions/ProposalApproval.h"

#include <algorithm>
#include <cstdint>

#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Toshi.h"

namespace {

bool Trades(const CBushou* officer) { return IsValidBushou(officer) && officer->HasSkill(kSkillTrade); }

}  // namespace

// Rounds up, so a part of a gold piece is paid in full: 100 food at rate 30 costs 4. With the
// trade skill, 4 * 7 / 10 rounds down to 2. Negative food counts as 0.
int BuyCostForFood(int food, int rate, const CBushou* officer) {
  const int r = MaxInt(rate, 1);
  const long long cost = (static_cast<long long>(MaxInt(food, 0)) + r - 1) / r;
  return static_cast<int>(Trades(officer) ? cost * 7 / 10 : cost);
}

// 10 gold at rate 30 buys 300 food, or 428 with the trade skill. The result is capped so that the
// cast to int cannot wrap.
int BuyFoodForGold(int gold, int rate, const CBushou* officer) {
  const long long food = static_cast<long long>(MaxInt(gold, 0)) * MaxInt(rate, 0);
  return static_cast<int>(std::min<long long>(Trades(officer) ? food * 10 / 7 : food, INT32_MAX));
}

// Rounds down, against the seller: 100 food at rate 30 brings 3 gold, and the odd 10 earn nothing.
int SellGainForFood(int food, int rate) { return MaxInt(food, 0) / MaxInt(rate, 1); }

int SellFoodForGold(int gold, int rate) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(MaxInt(gold, 0)) * MaxInt(rate, 0), INT32_MAX));
}

CMarketAction::CMarketAction(CTask* parent, int index, CBushou* leader, CBushou* executor, int amount)
    : CGroupCommandAction(parent, index, leader, executor), m_amount(amount) {}

CMarketAction::CMarketAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* executor,
                             int amount)
    : CGroupCommandAction(parent, index, leader, approver, executor), m_amount(amount) {}

// The amount of 0 makes Check fail, so a probe can quote prices but not pass as a trade.
CMarketAction::CMarketAction(CGameDoc* document, int index) : CGroupCommandAction(document, index), m_amount(0) {}

bool CMarketAction::Check(int arg) {
  if (!CGroupCommandAction::Check(arg)) return false;
  CToshi* city = GetExecutingToshi();
  return IsValidToshi(city) && city->HasMerchant() && m_amount > 0;
}

bool CMarketAction::IsHumanInvolved(CBushou* executor) const {
  return IsPlayerBushou(GetLeader()) || IsPlayerBushou(executor);
}

int CMarketAction::AskApproval() {
  const CString proposal = FormatWorldMessage(GetLines().proposal, {GetLeader(), GetApprover(), GetExecutingToshi()});
  return AskProposalApproval<CMarketAction>(*this, proposal, &CApprovalAskers::AskMarket);
}

// Computer officers agree without a word. On 0 nothing more is said here; the refusal and the
// leader's reply are spoken by OnParticipantRefused.
int CMarketAction::AskParticipantConsent(CBushou* executor) {
  if (!executor->IsPlayer()) return 1;
  CBushou* leader = GetLeader();
  const Lines& l = GetLines();
  ShowBushouSpeech(leader, FormatWorldMessageEx(l.request, {}, {m_amount}, {leader, executor}));
  if (!AskYesNo(FormatWorldMessage(l.question, {leader}))) return 0;
  ShowBushouSpeech(executor, FormatWorldMessage(l.accept, {executor, leader}));
  return 1;
}

void CMarketAction::OnParticipantRefused(CBushou* executor) {
  CBushou* leader = GetLeader();
  ShowBushouSpeech(executor, FormatWorldMessage(GetLines().refuse, {executor, leader}));
  ShowBushouSpeech(leader, FormatWorldMessage(GetLines().reply, {leader, executor}));
}

// ---- buying ----

int CMarketBuyAction::GetPrice(int food, const CBushou* officer) { return BuyCostForFood(food, GetRate(), officer); }
int CMarketBuyAction::GetAmountForGold(int gold, const CBushou* officer) {
  return BuyFoodForGold(gold, GetRate(), officer);
}
// Without a record the rate is 1 here and 4 for selling, so food bought for 4 gold would sell for
// 1.
int CMarketBuyAction::GetRate() {
  CGameRecord* record = Record();
  return record ? record->GetDriftLevel() : 1;
}

const CMarketAction::Lines& CMarketBuyAction::GetLines() const {
  // Filled by position in the order of Lines, with the proposal last. Static storage keeps the
  // returned reference valid.
  static constexpr Lines kLines{6026, 6028, 6030, 6032, 6034, 14010};
  return kLines;
}

void CMarketBuyAction::ExecuteParticipant(CBushou* executor) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(executor)) return;
  // The executor's skill sets the price, not the leader's, so a quote must be asked for the same
  // officer to match.
  city->SubGold(GetPrice(GetAmount(), executor));
  city->AddFood(GetAmount());
  CBushou* leader = GetLeader();
  if (IsHumanInvolved(executor)) ShowBushouSpeech(executor, FormatWorldMessage(6036, {executor, leader}));
  AddExperience(executor, 25, 18, 0);
  for (CBushou* b : {leader, executor})
    if (IsPlayerBushou(b)) b->SetPlayerFlag1000();
}

// ---- selling ----

int CMarketSellAction::GetPrice(int food, const CBushou*) { return SellGainForFood(food, GetRate()); }
int CMarketSellAction::GetAmountForGold(int gold, const CBushou*) { return SellFoodForGold(gold, GetRate()); }
int CMarketSellAction::GetRate() {
  CGameRecord* record = Record();
  return record ? record->GetDriftRange() : 4;
}

const CMarketAction::Lines& CMarketSellAction::GetLines() const {
  static constexpr Lines kLines{6015, 6017, 6019, 6021, 6023, 14011};
  return kLines;
}

void CMarketSellAction::ExecuteParticipant(CBushou* executor) {
  CToshi* city = GetExecutingToshi();
  if (!IsValidToshi(city) || !IsValidBushou(executor)) return;
  // The officer makes no difference to a sale; the parameter is there for the shared interface.
  const int gain = GetPrice(GetAmount(), executor);
  city->SubFood(GetAmount());
  city->AddGold(gain);
  if (IsHumanInvolved(executor)) ShowBushouSpeech(executor, FormatWorldMessage(6025, {executor, GetLeader()}));
  AddExperience(executor, 25, 18, 0);
}
