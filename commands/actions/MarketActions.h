#pragma once
// Trading food for gold with a city's merchant: one officer, the executor,
// buys or sells an amount of food at this month's market rate. The same
// classes, made without officers, price a trade for the command checks,
// the trade dialogs and the computer's plans.
#include "turn/CommandAction.h"
#include "world/Skills.h"

// 商才: the buyer pays 7/10 and gets 10/7.

// The price arithmetic; a rate below 1 counts as 1 where it divides.
int BuyCostForFood(int food, int rate, const CBushou* officer);
int BuyFoodForGold(int gold, int rate, const CBushou* officer);
int SellGainForFood(int food, int rate);
int SellFoodForGold(int gold, int rate);

class CMarketAction : public CGroupCommandAction {
 public:
  CMarketAction(CTask* parent, int index, CBushou* leader, CBushou* executor, int amount);
  CMarketAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* executor, int amount);
  // A price probe: no officers, only the price operations work.
  CMarketAction(CGameDoc* document, int index);

  bool Check(int arg) override;
  int AskApproval() override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  // Gold paid or received for that much food.
  virtual int GetPrice(int food, const CBushou* officer) = 0;
  // Food bought with, or needed for, that much gold.
  virtual int GetAmountForGold(int gold, const CBushou* officer) = 0;
  // This month's rate: food per gold.
  virtual int GetRate() = 0;

  int GetAmount() const { return m_amount; }

 protected:
  struct Lines {
    int request, question, accept, refuse, reply, proposal;
  };
  virtual const Lines& GetLines() const = 0;
  bool IsHumanInvolved(CBushou* executor) const;

 private:
  int m_amount;
};

class CMarketBuyAction : public CMarketAction {
 public:
  CMarketBuyAction(CTask* p, CBushou* leader, CBushou* executor, int amount)
      : CMarketAction(p, CMD_MARKET_BUY, leader, executor, amount) {}
  CMarketBuyAction(CTask* p, CBushou* leader, CBushou* approver, CBushou* executor, int amount)
      : CMarketAction(p, CMD_MARKET_BUY, leader, approver, executor, amount) {}
  explicit CMarketBuyAction(CGameDoc* document) : CMarketAction(document, CMD_MARKET_BUY) {}
  int GetPrice(int food, const CBushou* officer) override;
  int GetAmountForGold(int gold, const CBushou* officer) override;
  int GetRate() override;
  void ExecuteParticipant(CBushou* officer) override;

 protected:
  const Lines& GetLines() const override;
};

class CMarketSellAction : public CMarketAction {
 public:
  CMarketSellAction(CTask* p, CBushou* leader, CBushou* executor, int amount)
      : CMarketAction(p, CMD_MARKET_SELL, leader, executor, amount) {}
  CMarketSellAction(CTask* p, CBushou* leader, CBushou* approver, CBushou* executor, int amount)
      : CMarketAction(p, CMD_MARKET_SELL, leader, approver, executor, amount) {}
  explicit CMarketSellAction(CGameDoc* document) : CMarketAction(document, CMD_MARKET_SELL) {}
  int GetPrice(int food, const CBushou* officer) override;
  int GetAmountForGold(int gold, const CBushou* officer) override;
  int GetRate() override;
  void ExecuteParticipant(CBushou* officer) override;

 protected:
  const Lines& GetLines() const override;
};
