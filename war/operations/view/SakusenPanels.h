#pragma once
// The operations view's seven panels: the attack-plan and defence-plan
// radios, the command panel under them (trap mode, strategies, end), the
// trap panel, the cell and unit information plates and, at 800 x 600, the
// information-page radios. A panel only turns a press into a notice for
// the running phase; what it shows and allows comes from the war. No panel
// closes on Enter or Escape.
#include <array>

#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/WarCommandDlg.h"
#include "war/WarListDlg.h"

class CWarButai;
class CWarMapCell;

namespace sakusenpanel {
// The templates' sizes, those of the kit's frame pictures; a panel takes its
// own picture's size when it has one (CWarPanelDlg::FrameSize).
constexpr SIZE kAttackPlanSize{356, 52}, kDefencePlanSize{268, 48}, kCommandSize{208, 112}, kTrapSize{352, 88},
    kCellSize{128, 32}, kUnitSize{128, 32}, kPageSize{28, 332};
constexpr int kAttackPlanFrame = 1863, kDefencePlanFrame = 1862, kCommandFrame = 1681, kTrapFrame = 1927,
              kCellFrame = 4303, kUnitFrame = 4304, kPageFrame = 1864;
// One radio or button: control, picture, tooltip message, notice (-1 none).
struct Row {
  int id, picture, tip, notice;
};
}  // namespace sakusenpanel

// The radio panels: the attack plan (209), the defence plan (210) and the
// information pages (216).
class CWarSakusenRadioDlg : public CWarPanelDlg {
 public:
  CWarSakusenRadioDlg(int frame, int style, UINT idd, const sakusenpanel::Row* rows, int count,
                      const ControlLayout* layout, CWnd* parent);
  BOOL InitControls() override;
  BOOL OnInitDialog() override;
  const ControlLayout* GetControlLayout() override { return m_layout; }
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL GetControlHelpText(int id, CString& text) override;

  // Selects the radio of the index (-1: none), the others not.
  void Select(int index);
  int GetSelected() const { return m_selected; }
  CDIBRadioButton* GetRadio(int id);

 protected:
  virtual void OnPressed(int index);
  std::array<CDIBRadioButton, 4> m_radios;
  const sakusenpanel::Row* m_rows;
  int m_count;
  const ControlLayout* m_layout;
  int m_selected = -1;
};

class CWarSakusenAttackPlanDlg : public CWarSakusenRadioDlg {
 public:
  static constexpr UINT kIDD = 209;
  explicit CWarSakusenAttackPlanDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void Enable(bool on);
};

class CWarSakusenDefencePlanDlg : public CWarSakusenRadioDlg {
 public:
  static constexpr UINT kIDD = 210;
  explicit CWarSakusenDefencePlanDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void Enable(bool on);
};

class CWarSakusenPageDlg : public CWarSakusenRadioDlg {
 public:
  static constexpr UINT kIDD = 216;
  explicit CWarSakusenPageDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  void OnPressed(int index) override;
};

// The command and trap panels ask the command availability query.
class CWarSakusenCommandPanelBase : public CWarCommandDlg {
 public:
  using CWarCommandDlg::CWarCommandDlg;
  INT_PTR DoModal() override { return -1; }
  void OnOK() override {}
  void OnCancel() override {}
  BOOL GetControlHelpText(int id, CString& text) override;
};

class CWarSakusenCommandDlg : public CWarSakusenCommandPanelBase {
 public:
  static constexpr UINT kIDD = 211;
  // side 1 the attacker, 0 the defender.
  CWarSakusenCommandDlg(int side, CWarButai* unit, CWnd* parent = nullptr);
  BOOL InitControls() override;
  BOOL OnInitDialog() override;
  const ControlLayout* GetControlLayout() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL SetCurrentDialog(BOOL enter) override;
  void Enable(bool on);
  void Update();
  CDIBButton* GetButton(int id);

 private:
  void TakeDefaultPlan();
  std::array<CDIBButton, 3> m_buttons;
  int m_side;
};

class CWarSakusenTrapDlg : public CWarSakusenCommandPanelBase {
 public:
  static constexpr UINT kIDD = 208;
  explicit CWarSakusenTrapDlg(CWarButai* staffUnit, CWnd* parent = nullptr);
  BOOL InitControls() override;
  BOOL OnInitDialog() override;
  const ControlLayout* GetControlLayout() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  void Update();
  int GetSelected() const { return m_selected; }
  CDIBRadioButton* GetRadio(int id);
  CDIBButton& GetLeaveButton() { return m_leave; }

 private:
  void Select(int index);
  std::array<CDIBRadioButton, 6> m_radios;
  CDIBButton m_leave;
  int m_selected = -1;
};

// The cell's and the unit's plates stand beside the cell under the pointer,
// over other cells: the pointer on one is on the map beneath it, for the
// hover and for a click alike.
class CWarSakusenPlateDlg : public CWarPanelDlg {
 public:
  using CWarPanelDlg::CWarPanelDlg;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class CWarSakusenCellInfoDlg : public CWarSakusenPlateDlg {
 public:
  static constexpr UINT kIDD = 217;
  explicit CWarSakusenCellInfoDlg(CWnd* parent = nullptr);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;
  void SetCell(const CWarMapCell* cell) { m_cell = cell; }
  void Update();
  CString GetText() const;

 private:
  CColorStatic m_text;
  const CWarMapCell* m_cell = nullptr;
};

class CWarSakusenButaiInfoDlg : public CWarSakusenPlateDlg {
 public:
  static constexpr UINT kIDD = 218;
  explicit CWarSakusenButaiInfoDlg(CWnd* parent = nullptr);
  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;
  // Unlike its neighbours it keeps the plain registration, yet it never
  // registers either: only a modal run enters the current dialog, and a
  // panel is only ever made modeless.
  BOOL SetCurrentDialog(BOOL enter) override { return CTavoDlg::SetCurrentDialog(enter); }
  void SetButai(CWarButai* unit) { m_unit = unit; }
  void Update();

 private:
  CColorStatic m_text;
  CWarButai* m_unit = nullptr;
};

// The cell's name, with the objective's durability while the defender
// holds it.
CString SakusenCellName(const CWarMapCell* cell);
void RegisterSakusenPanelTemplates();
