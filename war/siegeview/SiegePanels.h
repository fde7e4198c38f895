#pragma once
// The siege screen's four order panels: the attacker's and the defender's
// commander (the day's all-unit orders, the strategy menu, individual
// orders) and an attacker's or defender's unit (its commands). A panel
// shows only the buttons whose command the unit can give, side by side
// from the left, and decides nothing: a press disables the panel and tells
// the running task the button's code, once.
#include <array>

#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/WarListDlg.h"

class CWarButai;

class CWarKoujousenPanelDlg : public CWarPanelDlg {
 public:
  static constexpr UINT kOffOrder = 264;
  static constexpr UINT kDefOrder = 265;
  static constexpr UINT kOffButai = 266;
  static constexpr UINT kDefButai = 267;
  static constexpr int kFramePicture = 4297;
  static constexpr int kMaxButtons = 6;

  // idd 264-267; unit: the acting unit of a unit panel (the commander
  // panels take the side's commander-in-chief).
  CWarKoujousenPanelDlg(UINT idd, const char* title, CWarButai* unit, CWnd* parent = nullptr);

  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override { return m_layout.data(); }
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL GetControlHelpText(int id, CString& text) override;

  // The panel's size: the frame picture's, or the layout's when the frame
  // is missing.
  static SIZE GetPanelSize();
  UINT GetKind() const { return m_kind; }
  // The buttons of the panel's table, in order, and whether each is shown.
  int GetButtonCount() const { return m_buttonCount; }
  int GetButtonId(int i) const;
  bool IsButtonShown(int id) const;
  // The code a button sends (-1 for an id the panel does not have).
  int GetButtonCode(int id) const;
  CDIBButton* GetButton(int id);

  // Whether the button would be shown for the unit (the availability test
  // that the layout runs once).
  static bool IsButtonAvailable(UINT kind, int id, CWarButai* unit);
  // Registers the four templates.
  static void RegisterTemplates();

 private:
  struct ButtonRow {
    int id;
    int picture;
    int code;
    int help;
  };
  static const ButtonRow* Rows(UINT kind, int* count);
  void Lay();

  UINT m_kind;
  CString m_title;
  CWarButai* m_unit;
  CColorStatic m_titleStatic;
  std::array<CDIBButton, kMaxButtons> m_buttons;
  int m_buttonCount = 0;
  std::array<ControlLayout, kMaxButtons + 2> m_layout{};
  // Title first, then the buttons in table order.
  std::array<bool, kMaxButtons + 1> m_shown{};
  bool m_pressed = false;
};
