/*
 * Declares commands that differ in their command index, their conditions and the action they
 * build, while the shared base holds officer and city. A successful Check comes before MakeAction,
 * because three of the classes keep the list gathered by the first for the dialog of the second.
 */
#pragma once
// The personal commands of the property and self menus: 買 and 賣 a
// treasure, 捐贈 and 領出 gold, 鍛鍊, 探訪 and 推薦.
#include <span>

#include "commands/player/PersonalCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "world/GameObjectList.h"

class CEnzouCommand : public CPersonalCommand {
 public:
  CEnzouCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_DONATE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

class CRyoushutsuCommand : public CPersonalCommand {
 public:
  CRyoushutsuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_WITHDRAW, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

// Has no GetReasonText of its own, because its Check stores the refusal as finished text instead
// of an id.
class CTanrenCommand : public CPersonalCommand {
 public:
  CTanrenCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_DRILL, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeAction() override;
};

// Adds no condition of its own; the base class check alone decides whether the command is open.
class CTanbouCommand : public CPersonalCommand {
 public:
  CTanbouCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_SEEK, officer, city) {}
  CTask* MakeAction() override;
};

class CSuisenCommand : public CPersonalCommand {
 public:
  CSuisenCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_RECOMMEND, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

 private:
  // Refilled by Check and offered by MakeAction; empty until the first Check that gets past the
  // base test.
  CBushouList m_candidates{50};
};

class CBuyItemCommand : public CPersonalCommand {
 public:
  CBuyItemCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_BUY_ITEM, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

 private:
  // All treasures on offer, including those beyond the officer's gold.
  CItemList m_items{10};
};

class CSellItemCommand : public CPersonalCommand {
 public:
  CSellItemCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_SELL_ITEM, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

 private:
  // The treasures collected from the officer himself, refilled by Check.
  CItemList m_items{10};
};

// The treasures the merchants offer this month and nobody holds.
int CollectOfferedItems(CItemList& list);

// The commands by their menu ids.
std::span<const PlayerCommandEntry> PersonalCommands();
