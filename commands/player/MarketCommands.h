#pragma once
// 購入 and 賣出: an officer of the city trades food for gold with its merchant.
#include "commands/player/PlayerCommand.h"

class CMarketAction;

class CMarketCommand : public CCityCommand {
 public:
  CMarketCommand(CTask* parent, int index, CBushou* officer, CToshi* city) : CCityCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};

class CMarketBuyCommand : public CMarketCommand {
 public:
  CMarketBuyCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CMarketCommand(parent, CMD_MARKET_BUY, officer, city) {}
};

class CMarketSellCommand : public CMarketCommand {
 public:
  CMarketSellCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CMarketCommand(parent, CMD_MARKET_SELL, officer, city) {}
};

// The trade dialog read-only for a human approver: 1 approves.
int AskMarketApprovalInDialog(CMarketAction& action);
