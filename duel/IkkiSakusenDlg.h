#pragma once
// CIkkiSakusenDlg: the modeless window that asks the player for a
// duelist's strategy for the coming round. Its five buttons answer the
// waiting strategy question through the document; Enter and Escape do
// nothing, so the duel waits until a strategy is pressed.
#include "ui/InfoDlg.h"

class CIkkiBushou;

class CIkkiSakusenDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CIkkiSakusenDlg)
 public:
  static constexpr UINT kIDD = 504;
  static constexpr int kFrameImage = 4299;
  static constexpr int kPrompt = 2040;
  static constexpr int kFirstButton = 2030;  // 2030-2034: strategies 0-4

  CIkkiSakusenDlg();
  BOOL OnInitDialog() override;
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 14; }
  void OnOK() override {}
  void OnCancel() override {}
  BOOL OnCmdMsg(UINT id, int code) override;

  CIkkiBushou* GetDuelist() const { return m_duelist; }

 protected:
  const Control* GetControls() const override;

 private:
  void ShowPrompt();
  CIkkiBushou* m_duelist;
};

// Registers the window's template and keeps its class known by name.
void RegisterIkkiDialogs();
