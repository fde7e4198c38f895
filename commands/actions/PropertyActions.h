#pragma once
// An officer's own property: giving gold to the city he stands in (捐贈),
// a ruler taking gold from it (領出), and buying and selling treasures
// with the city's merchant (買, 賣).
#include "commands/actions/PersonalAction.h"

class CItem;

// The bounds of one donation or withdrawal.
constexpr int kDonateMin = 10, kWithdrawMin = 1, kTransferMax = 10000;

class CEnzouAction : public CPersonalAction {
 public:
  CEnzouAction(CTask* parent, CBushou* officer, int amount) : CPersonalAction(parent, CMD_DONATE, officer), m_amount(amount) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;

 private:
  int m_amount;
};

class CRyoushutsuAction : public CPersonalAction {
 public:
  CRyoushutsuAction(CTask* parent, CBushou* officer, int amount)
      : CPersonalAction(parent, CMD_WITHDRAW, officer), m_amount(amount) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;

 private:
  int m_amount;
};

// What the buyer pays: 商才 (his own or a treasure's) takes 30 % off, never
// below 1.
int GetItemBuyPrice(const CItem* item, const CBushou* buyer);
// What the merchant pays for a treasure: half its price.
int GetItemSellPrice(const CItem* item);
// On offer this month, held by nobody, and within his purse.
bool IsItemAffordable(const CItem* item, const CBushou* buyer);

class CBuyItemAction : public CPersonalAction {
 public:
  CBuyItemAction(CTask* parent, CBushou* officer, CItem* item);
  bool Check(int arg) override;
  int Execute() override;

 private:
  CItem* m_item;
};

class CSellItemAction : public CPersonalAction {
 public:
  CSellItemAction(CTask* parent, CBushou* officer, CItem* item);
  bool Check(int arg) override;
  int Execute() override;

 private:
  CItem* m_item;
};
