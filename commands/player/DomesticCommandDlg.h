#pragma once
// The participant dialogs of the domestic commands, the grid statics that
// list chosen officers, and the seam through which every command dialog is
// run (a script answers it in headless runs).
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/DIBButton.h"

// A colour static that prints officers as a grid of fixed-width cells.
class CCommandRowStatic : public CColorStatic {
 public:
  void SetGrid(int rows, int columns);
  void SetList(const CBushouList& list);
  // The grid text of a list (also what SetList shows).
  CString MakeGridText(const CBushouList& list);
  virtual CString GetCellText(CBushou* officer) = 0;
  virtual int GetCellWidth() = 0;

 private:
  int m_rows = 1;
  int m_columns = 1;
};

class CBushouCellStatic : public CCommandRowStatic {
  DECLARE_DYNCREATE(CBushouCellStatic)
 public:
  CString GetCellText(CBushou* officer) override;
  int GetCellWidth() override { return 8; }
};

class CBushouValueCellStatic : public CCommandRowStatic {
 public:
  void SetColumn(int column) { m_column = column; }
  CString GetCellText(CBushou* officer) override;
  int GetCellWidth() override { return 12; }

 private:
  int m_column = -1;
};

// Left-justifies a Big5 text to `width` bytes through the checked
// formatter, cutting it on a character boundary when it is longer.
CString PadBig5(const char* text, int width);

class CDomesticCommandDlg : public CCityCommandDlg {
 public:
  static constexpr int kChooseId = 5400, kValueId = 5401, kSpareId = 5402, kGoldId = 5403, kGridId = 5404;

  CDomesticCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent);

  // The choosing part of the opening: candidates sorted, the one candidate
  // preselected, everybody in the approver's mode.
  void InitChoice();
  // Takes the officers the player picked, at most ChoiceLimit of them.
  void SetChosen(const CBushouList& picked);
  int ChoiceLimit() const;
  bool CanChoose() const { return GetMode() != 2 && m_candidates.GetCount() >= 2; }
  bool CanExecute() const { return !m_chosen.IsEmpty() && CanPayForList(m_chosen); }
  const CBushouList& GetChosen() const { return m_chosen; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  int m_index;
  CBushouList m_chosen{50};
  CBushouList m_candidates{50};
  CDIBButton m_choose;
  CBushouValueCellStatic m_grid;
  CColorStatic m_value, m_spare, m_gold;
};

// Runs a city command's dialog through the commands' dialogs (1 executes).
int RunCommandDialog(CCityCommandDlg& dlg);
// Shows a proposal to its human approver: the command's dialog read-only;
// 1 approves.
int RunApproverDialog(CCityCommandDlg& dlg);
