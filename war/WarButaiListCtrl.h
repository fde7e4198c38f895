#pragma once
// CWarButaiListCtrl: the game list bound to the war unit's columns, with
// the war's seven tabs or a caller's tab set; and the short lookups of the
// army-kind and role names that the war's panels and dialogs show.
#include "ui/GameListCtrl.h"

class CWarButai;

class CWarButaiListCtrl : public CGameListCtrl {
 public:
  CWarButaiListCtrl();
  CWarButaiListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet);
};

// "攻擊方正規軍" ... "防守方支援軍"; "---" outside army kinds 0-5.
const char* GetArmyKindLongName(int kind);
// "正規軍" ... "支援軍"; "---" outside army kinds 0-5.
const char* GetArmyKindShortName(int kind);
// "主帥", "參軍", "部隊長"; "---" outside roles 0-2.
const char* GetRoleName(int role);
// The same for a unit ("---" for a null unit).
const char* GetButaiArmyKindLongName(const CWarButai* unit);
const char* GetButaiArmyKindShortName(const CWarButai* unit);
const char* GetButaiRoleName(const CWarButai* unit);
