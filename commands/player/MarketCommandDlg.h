#pragma once
// The trade dialogs: the player picks the officer who deals with the
// merchant and the amount of food on a slider; the gold before and after
// and this month's rate are shown. The base knows nothing of prices: the
// buying and selling dialogs supply them.
#include <vector>

#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"

class CMarketCommandDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 327;
  static constexpr int kChooseId = 5520, kNameId = 5521, kGoldId = 5522, kInfoId = 5523, kSliderId = 5525,
                       kSkillId = 5526;
  static constexpr int kUpdateExecutor = 1, kUpdateAmount = 2;

  CMarketCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates, int frameImage,
                    int titleImage, CWnd* parent);
  CMarketCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates, int amount,
                    int frameImage, int titleImage, CWnd* parent);

  virtual BOOL GetChooserTitle(CString& title) {
    title.Empty();
    return FALSE;
  }
  virtual int AmountToGold(int amount) = 0;
  virtual int GoldToAmount(int gold) = 0;
  virtual int GetInfoNumber() = 0;
  virtual int GetMaxAmount() = 0;
  virtual std::vector<BYTE> GetChooserColumns() = 0;

  // The opening's choice: the candidates in the dialog's order, the first
  // of them the executor, the amount within 0..GetMaxAmount.
  void InitChoice();
  // A candidate becomes the executor (others are ignored).
  void SetExecutor(CBushou* officer);
  // The amount asked for, kept within 0..GetMaxAmount.
  void SetAmount(int amount);
  CBushou* GetExecutor() const { return m_executor; }
  int GetAmount() const { return m_amount; }
  bool CanExecute() const { return IsValidBushou(m_executor) && m_amount > 0; }
  CCustomSlider& GetSlider() { return m_slider; }

  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;
  void OnCancel() override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;

 protected:
  // The slider's bounds for this maximum (buying moves the whole range,
  // selling only the part that may be chosen).
  virtual void LimitSlider(int maximum) = 0;
  // The city's gold after a trade of `gold`.
  virtual int GoldAfter(int gold) = 0;
  void SortCandidates();

  CBushou* m_executor;
  int m_amount;
  CBushouList m_candidates{50};
  CDIBButton m_choose;
  CColorStatic m_name, m_skill, m_gold, m_info;
  CColorSlider m_slider;
};

class CMarketBuyDlg : public CMarketCommandDlg {
 public:
  CMarketBuyDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent);
  CMarketBuyDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, int amount, CWnd* parent);
  BOOL GetChooserTitle(CString& title) override;
  int AmountToGold(int amount) override;
  int GoldToAmount(int gold) override;
  int GetInfoNumber() override;
  int GetMaxAmount() override;
  std::vector<BYTE> GetChooserColumns() override { return {7, 72, 29}; }
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  void LimitSlider(int maximum) override;
  int GoldAfter(int gold) override;
};

class CMarketSellDlg : public CMarketCommandDlg {
 public:
  CMarketSellDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, int amount, CWnd* parent);
  BOOL GetChooserTitle(CString& title) override;
  int AmountToGold(int amount) override;
  int GoldToAmount(int gold) override;
  int GetInfoNumber() override;
  int GetMaxAmount() override;
  std::vector<BYTE> GetChooserColumns() override { return {7, 29}; }
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  void LimitSlider(int maximum) override;
  int GoldAfter(int gold) override;
};
