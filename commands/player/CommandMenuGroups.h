/*
 * Layers the groups: a common base that cannot be started, one base for the officer's own affairs
 * and one for a city, each with its own check, and below them thin classes that only fix the
 * command index.
 */
#pragma once
// The command panel's group entries (內政, 軍事 …). A group never runs: its
// check always fails, and its reason tells the player why the group cannot
// be used or how he would use it.
#include "commands/player/PlayerCommand.h"

class CCommandMenuGroup : public CPlayerCommand {
 public:
  CCommandMenuGroup(CTask* parent, int index, CBushou* officer, CToshi* city) : CPlayerCommand(parent, index, officer, city) {}
  // Replaces the inherited attach step with nothing, so that, with Start refusing too, attaching
  // or starting a group sets no work going.
  void OnAttach() override {}
  bool Start() override { return false; }
  void GetReasonText(int id, CString& text) override;
};

class CPersonalMenuGroup : public CCommandMenuGroup {
 public:
  using CCommandMenuGroup::CCommandMenuGroup;
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;

 protected:
  // True means that no obstacle was found and Check may store its hint.
  bool PersonalGroupCheck(int arg);
};

class CCityMenuGroup : public CCommandMenuGroup {
 public:
  using CCommandMenuGroup::CCommandMenuGroup;
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;

 protected:
  bool CityGroupCheck(int arg);
};

// Written out instead of made by the macro because it brings its own Check and reason texts.
class CNinmenMenuGroup : public CCommandMenuGroup {
 public:
  CNinmenMenuGroup(CTask* parent, CBushou* officer, CToshi* city) : CCommandMenuGroup(parent, CMD_MENU_APPOINT, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
};

// Only binds an index. The base's Check switches on it, so a group added with an index not listed
// there gets the default hint.
#define TAVO_MENU_GROUP(Name, Base, Index) \
  class Name : public Base {               \
   public:                                 \
    Name(CTask* parent, CBushou* officer, CToshi* city) : Base(parent, Index, officer, city) {} \
  };
TAVO_MENU_GROUP(CJikoMenuGroup, CPersonalMenuGroup, CMD_MENU_SELF)
TAVO_MENU_GROUP(CKouyuuMenuGroup, CPersonalMenuGroup, CMD_MENU_FRIENDS)
TAVO_MENU_GROUP(CZaisanMenuGroup, CPersonalMenuGroup, CMD_MENU_PROPERTY)
TAVO_MENU_GROUP(CJinjiMenuGroup, CCityMenuGroup, CMD_MENU_PERSONNEL)
TAVO_MENU_GROUP(CGaikouMenuGroup, CCityMenuGroup, CMD_MENU_DIPLOMACY)
TAVO_MENU_GROUP(CKeiryakuMenuGroup, CCityMenuGroup, CMD_MENU_STRATAGEM)
TAVO_MENU_GROUP(CGunjiMenuGroup, CCityMenuGroup, CMD_MENU_MILITARY)
TAVO_MENU_GROUP(CNaiseiMenuGroup, CCityMenuGroup, CMD_MENU_DOMESTIC)
#undef TAVO_MENU_GROUP
