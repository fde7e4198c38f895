#pragma once
// The information-window forms of the war's unit list and stratagem list,
// opened from a unit's turn (commands 34000 and 34001) and refilled
// whenever the information windows get a new focus. A click on a unit of
// the list opens the battle unit's window on it.
#include "war/WarButaiList.h"
#include "war/WarListDlg.h"
#include "war/WarSakuryaku.h"

class CWarButaiListInfoDlg : public CWarButaiListDlg {
  DECLARE_DYNCREATE(CWarButaiListInfoDlg)
 public:
  CWarButaiListInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_WARBUTAI; }
  // The units the list shows now, in the list's order: army kinds 0-5, in
  // each 主帥, 參軍, 部隊長.
  static int Refill(CWarButaiList& list);

 protected:
  void OnListClick() override;
};

class CWarSakuryakuListInfoDlg : public CWarSakuryakuListDlg {
  DECLARE_DYNCREATE(CWarSakuryakuListInfoDlg)
 public:
  CWarSakuryakuListInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_WARSAKURYAKU; }
  // The player's side's records not yet set on the map, one per kind, by
  // kind; the attacker's when both sides have a player.
  static int Refill(CWarSakuryakuList& list);
};

// Keeps both classes in the program (the windows are made by name).
void RegisterFieldInfoLists();
