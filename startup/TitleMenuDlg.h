#pragma once
// The title menu (new game, load, registration, the two collections, exit,
// the editor menu) and the editor menu, both over the title picture with
// its clouds and bird; and the start-up's own load page.
#include "startup/StartupView.h"
#include "ui/DIBButton.h"
#include "ui/SlotDlg.h"

class CStartupMenuDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupMenuDlg)
 public:
  struct MenuButton {
    int id, picture, code;
  };
  CStartupMenuDlg(UINT idd, int titleControl, const MenuButton* buttons, int count, ControlLayout* layout,
                  CWnd* parent);
  ~CStartupMenuDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  int OnIdleAnimate() override { return StepAnimations(m_titleControl); }
  int GetTitleControl() const { return m_titleControl; }
  CDIBButton* GetButton(int id);

 protected:
  int m_titleControl;
  const MenuButton* m_buttons;
  int m_count;
  ControlLayout* m_layout;
  CDIBButton m_buttonWnds[9];
};

class CStartupTitleMenuDlg : public CStartupMenuDlg {
  DECLARE_DYNAMIC(CStartupTitleMenuDlg)
 public:
  static constexpr UINT kIDD = 250;
  explicit CStartupTitleMenuDlg(CWnd* parent);
  BOOL OnInitDialog() override;
  // Whether any of the nine save slots holds a file.
  static bool AnySaveFile();
};

class CStartupEditMenuDlg : public CStartupMenuDlg {
  DECLARE_DYNAMIC(CStartupEditMenuDlg)
 public:
  static constexpr UINT kIDD = 619;
  explicit CStartupEditMenuDlg(CWnd* parent);
  BOOL OnInitDialog() override;
};

// The load page of the start-up: choosing a slot or cancelling answers the
// load step instead of closing a modal dialog.
class CStartupLoadDlg : public CLoadDlg {
 public:
  explicit CStartupLoadDlg(CWnd* view);
  BOOL OnInitDialog() override;
  const ControlLayout* GetControlLayout() override;
  BOOL SetCurrentDialog(BOOL enter) override;
  void OnCancel() override;
  void OnRButtonDown(UINT flags, CPoint pt) override;

 protected:
  void OnSlot(int n) override;
  CWnd* m_view;
};
