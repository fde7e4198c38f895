#pragma once
// 任免: the ruler's appointment commands from the menu. Each checks that it
// can be given from the city the map is focused on, collects whom (and
// what) it may be applied to, opens its dialog and builds its action with
// the player's choice.
#include <span>

#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerCommandMakers.h"

class CAppointCommand : public CPlayerCommand {
 public:
  CAppointCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
      : CPlayerCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

  virtual CTask* MakeAppointAction(CBushouList& targets) = 0;
  // All officers of the force by default, reason 4007 when there is none.
  virtual int CollectTargets(CBushouList& list, int& reason);
  const CBushouList& GetTargets() const { return m_targets; }

 protected:
  // The officers of the officer's force, the way the lists give them.
  void CollectForceBushou(CBushouList& list, ListPredicate rule);
  // The officers standing in the force's cities who pass the rule.
  int CollectCityBushou(CBushouList& list, ListPredicate rule);
  // The common part: the player's officer, the force's own city.
  bool CheckOwnCity(int arg);

 private:
  CBushouList m_targets{50};
};

class CHourokuCommand : public CAppointCommand {
 public:
  CHourokuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_STIPEND, officer, city) {}
  int CollectTargets(CBushouList& list, int& reason) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAppointAction(CBushouList& targets) override;
};

class CGunshiCommand : public CAppointCommand {
 public:
  CGunshiCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_APPOINT_STRATEGIST, officer, city) {}
  int CollectTargets(CBushouList& list, int& reason) override;
  CTask* MakeAppointAction(CBushouList& targets) override;
};

class CTaishuCommand : public CAppointCommand {
 public:
  CTaishuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_APPOINT_GOVERNOR, officer, city) {}
  bool Check(int arg) override;
  int CollectTargets(CBushouList& list, int& reason) override;
  // The cities that can get a governor now.
  virtual int CollectCities(CToshiList& list);
  CTask* MakeAppointAction(CBushouList& targets) override;
  const CToshiList& GetCities() const { return m_cities; }

 private:
  CToshiList m_cities{10};
};

class CKaikoCommand : public CAppointCommand {
 public:
  CKaikoCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_DISMISS, officer, city) {}
  int CollectTargets(CBushouList& list, int& reason) override;
  CTask* MakeAppointAction(CBushouList& targets) override;
};

class CShougunCommand : public CAppointCommand {
 public:
  CShougunCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_GENERAL_RANK, officer, city) {}
  bool Check(int arg) override;
  int CollectTargets(CBushouList& list, int& reason) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAppointAction(CBushouList& targets) override;

 private:
  CShougunList m_titles{10};
};

class CHyoujouCommand : public CAppointCommand {
 public:
  CHyoujouCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CAppointCommand(parent, CMD_COUNCIL, officer, city) {}
  int CollectTargets(CBushouList& list, int& reason) override;
  CTask* MakeAppointAction(CBushouList& targets) override;
};

class CJuyoCommand : public CAppointCommand {
 public:
  CJuyoCommand(CTask* parent, CBushou* officer, CToshi* city) : CAppointCommand(parent, CMD_BESTOW, officer, city) {}
  bool Check(int arg) override;
  int CollectTargets(CBushouList& list, int& reason) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAppointAction(CBushouList& targets) override;

 private:
  CItemList m_items{10};
};

class CBosshuuCommand : public CPlayerCommand {
 public:
  CBosshuuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPlayerCommand(parent, CMD_CONFISCATE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
  virtual int CollectItems(CItemList& list);

 private:
  CItemList m_items{10};
};

// The 任免 commands by their menu ids.
std::span<const PlayerCommandEntry> AppointCommands();
