#pragma once
// The siege's order list: before a side's order is carried out the player
// marks each of his units on the field for delegation, ten rows at a time.
// The order phase reads the marks back by row.
#include "platform/mfc/Controls.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/WarListDlg.h"

class CWarButai;

// A two-state picture button: the picture's row is the state, its column
// the button's look; a state outside 0-1 draws the disabled look.
class CWarOrderToggleButton : public CDIBButton {
 public:
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetState(int state, BOOL redraw);
  int GetState() const { return m_state; }

 private:
  int m_state = 1;
};

class CWarKoujousenOrderDlg : public CWarPlainDlg {
  DECLARE_DYNAMIC(CWarKoujousenOrderDlg)
 public:
  static constexpr UINT kIDD = 269;
  static constexpr int kRows = 25;
  static constexpr int kShown = 10;
  static constexpr int kNoUnit = 50;
  static constexpr int kNameId = 4350, kMarkId = 4370, kKindId = 4410, kTroopId = 4420, kSoldierId = 4430;
  static constexpr int kOkId = 4405, kCancelId = 4406, kScrollId = 4407, kAllOnId = 4408, kAllOffId = 4409;

  // side non-zero: the attacker's units (army kinds 0-2); 0: the defender's.
  CWarKoujousenOrderDlg(int side, CWnd* parent);

  // The unit slot of a row; 50 outside 0-24 or for an empty row.
  int GetRowButai(int row) const;
  // The mark of a row; 1 outside 0-24.
  int GetRowMark(int row) const;
  int GetRowCount() const { return m_rowCount; }
  int GetScrollPosition() const { return m_scroll; }
  CWarOrderToggleButton& GetMarkButton(int i) { return m_marks[i]; }
  CScrollBar& GetScrollBar() { return m_bar; }

  // A scroll bar code and its thumb position.
  void Scroll(int code, int pos);
  void RedrawRows();

  const ControlLayout* GetControlLayout() override;
  BOOL InitControls() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void FindUnits();
  void SetAllMarks(int mark);
  int ScrollLimit() const { return m_rowCount > kShown ? m_rowCount - kShown : 0; }

  int m_side;
  int m_rowUnits[kRows];
  int m_scroll = 0;
  int m_rowCount = 0;
  int m_rowMarks[kRows];

  CColorStatic m_names[kShown], m_kinds[kShown], m_troops[kShown], m_soldiers[kShown];
  CWarOrderToggleButton m_marks[kShown];
  CDIBButton m_ok, m_cancel, m_allOn, m_allOff;
  CScrollBar m_bar;
};
