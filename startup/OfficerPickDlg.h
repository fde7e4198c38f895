#pragma once
// The officer list of a quick start: its own columns (courtesy name,
// standing, force, city, the four abilities, soldiers) and a question
// before the one chosen officer is taken.
#include "ui/BushouListDlg.h"

class CStartupOfficerPickDlg : public CBushouListDlg {
 public:
  static constexpr BYTE kColumns[9] = {4, 7, 42, 41, 12, 15, 18, 21, 31};
  CStartupOfficerPickDlg(const CGameObjectList* officers, int maxSelection, CWnd* parent)
      : CBushouListDlg(officers, maxSelection, parent) {}
  BOOL OnInitDialog() override;
  void OnOK() override;
  const CGameObjectList& GetChosen() const { return m_chosen; }
};

// The quick-start menus and officer lists of the running game.
class CQuickStartDialogs;
CQuickStartDialogs& GameQuickStartDialogs();
