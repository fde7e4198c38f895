#pragma once
// The field view's small modeless panels: the three that follow the mouse
// (the unit, the terrain and the city of the cell under it) and the
// one-button panel at the bottom right (the select panel while the player
// picks a target, the delegate panel while he gives standing orders). No
// panel closes on Enter or Escape, and none becomes the document's current
// dialog while the main window is on screen.
#include <array>

#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/WarListDlg.h"

class CWarButai;
class CWarMapCell;

// What the unit panel shows of a unit: controls 3400-3406 in that order.
// A unit of the computer's side hides its wounded and stratagem points.
std::array<CString, 7> ButaiPanelTexts(const CWarButai* unit, bool ownSide);
// Whether the unit's side is a player's army.
bool IsButaiOfPlayerArmy(const CWarButai* unit);
// The cell's name with the objective's durability when side 1 holds it.
CString CellPanelName(const CWarMapCell* cell);
// The city the cell's floor belongs to, or "" without one.
CString CellPanelCity(const CWarMapCell* cell);

// A panel that follows the mouse over the map never takes the mouse: its
// moves and clicks are the map's, so that the cell named and the cell
// clicked are always the one under the pointer (the view then moves the
// panel off it). While a window over the field holds the input (a speech,
// a question) the panel goes instead.
class CWarYasenHoverPanelDlg : public CWarPanelDlg {
 public:
  using CWarPanelDlg::CWarPanelDlg;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class CWarYasenButaiPanelDlg : public CWarYasenHoverPanelDlg {
 public:
  static constexpr UINT kIDD = 213;
  explicit CWarYasenButaiPanelDlg(CWnd* parent);
  void SetButai(CWarButai* unit);
  // Nothing for an absent or inactive unit: the last texts stay.
  void Fill();
  void Place(int x, int y);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;
  CString GetText(int id) const;

 private:
  std::array<CColorStatic, 7> m_texts;
  CWarButai* m_unit = nullptr;
  int m_ownSide = 0;
};

class CWarYasenToshiPanelDlg : public CWarYasenHoverPanelDlg {
 public:
  static constexpr UINT kIDD = 214;
  explicit CWarYasenToshiPanelDlg(CWnd* parent);
  void SetCell(const CWarMapCell* cell) { m_cell = cell; }
  void Fill();
  void Place(int x, int y);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;

 private:
  CColorStatic m_city, m_name;
  const CWarMapCell* m_cell = nullptr;
};

class CWarYasenChikeiPanelDlg : public CWarYasenHoverPanelDlg {
 public:
  static constexpr UINT kIDD = 215;
  explicit CWarYasenChikeiPanelDlg(CWnd* parent);
  void SetCell(const CWarMapCell* cell) { m_cell = cell; }
  void Fill();
  void Place(int x, int y);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;

 private:
  CColorStatic m_name;
  const CWarMapCell* m_cell = nullptr;
};

// Variant 1 the select panel, 0 the delegate panel. Its button tells the
// running task (notice 2) and leaves the panel as it is.
class CWarYasenButtonPanelDlg : public CWarPanelDlg {
 public:
  static constexpr UINT kIDD = 204;
  static constexpr int kButton = 3118;
  CWarYasenButtonPanelDlg(int variant, CWnd* parent);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  // The hint's message by variant: 1 choosing a target, 0 entrusting units.
  static int HintMessage(int variant);

 private:
  CDIBButton m_button;
  CColorStatic m_hint;
  int m_variant;
};

// The panels' templates, and a panel's size by its template.
void RegisterFieldPanelTemplates();
SIZE FieldPanelSize(UINT idd);
