/*
 * Tests whether a city can trade gold and food with its merchant, runs the trade dialog and turns
 * the confirmed choice into a buy or sell action. Check stores the reason id that GetReasonText
 * later puts into words. MakeWith serves both the direct order and the proposal, while the
 * approval function shows an existing action in the same dialogs.
 */
#include "commands/player/MarketCommands.h"

#include <memory>

#include "commands/actions/MarketActions.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/MarketCommandDlg.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

constexpr int kCap = 3000000;

std::unique_ptr<CMarketCommandDlg> MakeDialog(int index, CBushou* officer, CToshi* city, const CBushouList& list,
                                              int amount) {
  if (index == CMD_MARKET_BUY) return std::make_unique<CMarketBuyDlg>(officer, city, list, amount, nullptr);
  return std::make_unique<CMarketSellDlg>(officer, city, list, amount, nullptr);
}

}  // namespace

void CMarketCommand::GetReasonText(int id, CString& text) {
  switch (id) {
    case 4024:
    case 4028:
    case 4029:
    case 4030:
    case 4034:
      text = FormatWorldMessage(id);
      return;
    default:
      CCityCommand::GetReasonText(id, text);
  }
}

CTask* CMarketCommand::MakeWith(CBushouList& participants, bool proposal) {
  auto dlg = MakeDialog(GetCommandIndex(), GetBushou(), GetExecToshi(), participants, 0);
  if (proposal) dlg->SetMode(1);
  // A cancelled dialog or one without an executable choice gives null, so no action is built.
  if (RunCommandDialog(*dlg) != 1 || !dlg->CanExecute()) return nullptr;
  CBushou* executor = dlg->GetExecutor();
  const int amount = dlg->GetAmount();
  // A proposal also carries the commander; the direct order leaves him out.
  if (GetCommandIndex() == CMD_MARKET_BUY)
    return proposal ? new CMarketBuyAction(this, GetBushou(), GetCommander(), executor, amount)
                    : new CMarketBuyAction(this, GetBushou(), executor, amount);
  return proposal ? new CMarketSellAction(this, GetBushou(), GetCommander(), executor, amount)
                  : new CMarketSellAction(this, GetBushou(), executor, amount);
}

bool CMarketCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CToshi* city = GetExecToshi();
  if (!city->HasMerchant()) {
    SetReasonId(4034);
    return false;
  }
  // Buying pays gold for food, selling food for gold: the city must afford
  // one unit of the trade and have room for what it gets.
  const bool buy = GetCommandIndex() == CMD_MARKET_BUY;
  const int paid = buy ? city->GetGold() : city->GetFood();
  const int got = buy ? city->GetFood() : city->GetGold();
  const int unit = buy ? CMarketBuyAction(CTask::GetDocument()).GetPrice(1, NoneBushou())
                       : CMarketSellAction(CTask::GetDocument()).GetAmountForGold(1, NoneBushou());
  // With a buying unit of 3 gold, a city with 2 gold fails with 4024, and one with 3 gold but
  // 3000000 food fails with 4030. Payment is tested first, so its reason wins when both conditions
  // fail.
  if (paid >= unit && got < kCap) return true;
  SetReasonId(paid < unit ? (buy ? 4024 : 4028) : (buy ? 4030 : 4029));
  return false;
}

// Fills the dialog from the action's participants and amount, and hands back the approver dialog's
// result unchanged.
int AskMarketApprovalInDialog(CMarketAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  auto dlg = MakeDialog(action.GetCommandIndex(), action.GetLeader(), action.GetExecutingToshi(), all,
                        action.GetAmount());
  return RunApproverDialog(*dlg);
}
