#pragma once
// The dialogs in which the ruler makes an appointment: the strategist, a
// governor and his city, officers to dismiss or to pay, a treasure to give
// or to take, and the general titles. Each keeps its choice apart from its
// windows, so the command reads it the same after a real or a scripted run.
#include <span>

#include "commands/player/CommandReportDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/SkillIconStatics.h"
#include "platform/mfc/Controls.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"

class CShougun;

// Sort keys of the officer lists (larger first): by force, city and rank;
// by intelligence; the least loyal first.
int AppointStandardKey(ListArg* block);
int AppointIntelligenceKey(ListArg* block);
int AppointLoyaltyKey(ListArg* block);

// The officer face and values every one-officer dialog shows.
struct AppointOfficerPanel {
  static constexpr int kNameId = 6751, kWarId = 6752, kStatusId = 6756, kFaceId = 6760, kChooseId = 6750;
  CColorStatic name, values[4], status, loyalty, merit, city;
  CDIBStatic face;
  void Create(CMainCommandDlg& dlg, bool details);
  void Show(CBushou* officer, bool details);
};

// 32 軍師 and 33 太守: one candidate, the governor also a city.
class CGunshiCommandDlg : public CAppointCommandDlg {
 public:
  static constexpr UINT kIDD = 330;
  CGunshiCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent);
  void InitChoice();
  bool SetCandidate(CBushou* officer);
  CBushou* GetCandidate() const { return m_choice; }
  bool CanChoose() const { return m_candidates.GetCount() >= 2; }
  bool CanExecute() const { return IsValidBushou(m_choice); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CBushouList m_candidates{50};
  CBushou* m_choice;
  CDIBButton m_choose;
  AppointOfficerPanel m_panel;
};

class CTaishuCommandDlg : public CAppointCommandDlg {
 public:
  static constexpr UINT kIDD = 331;
  static constexpr int kCityButtonId = 6780, kCityNameId = 6781;
  static constexpr int kUpdateCandidate = 1, kUpdateCity = 2;
  CTaishuCommandDlg(CBushou* ruler, const CBushouList& candidates, const CToshiList& cities, CWnd* parent);
  void InitChoice();
  // A new city: its candidates are worked out again, and a candidate who no
  // longer qualifies gives way to the only one left, or to nobody.
  bool SetCity(CToshi* city);
  bool SetCandidate(CBushou* officer);
  CBushou* GetCandidate() const { return m_choice; }
  CToshi* GetCity() const { return m_city; }
  const CBushouList& GetCityCandidates() const { return m_cityCandidates; }
  bool CanExecute() const { return IsValidBushou(m_choice) && IsValidToshi(m_city); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  void RecomputeCandidates();
  CBushouList m_candidates{50};
  CBushouList m_cityCandidates{50};
  CToshiList m_cities{10};
  CBushou* m_choice;
  CToshi* m_city;
  CDIBButton m_choose, m_cityButton;
  CColorStatic m_cityName;
  AppointOfficerPanel m_panel;
};

// 34 解雇 and 29 俸祿: several officers, 10 action points each.
class CAppointListDlg : public CAppointCommandDlg {
 public:
  static constexpr int kChooseId = 6750, kGridId = 6751;
  CAppointListDlg(int index, CBushou* ruler, const CBushouList& candidates, int frame, int title, UINT idd,
                  CWnd* parent);
  void InitChoice();
  void SetChosen(const CBushouList& picked);
  int ChoiceLimit() const;
  bool CanChoose() const { return m_candidates.GetCount() >= 2; }
  bool CanExecute() const { return !m_chosen.IsEmpty(); }
  const CBushouList& GetChosen() const { return m_chosen; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CBushouList m_candidates{50};
  CBushouList m_chosen{50};
  CDIBButton m_choose;
  CBushouCellStatic m_grid;
};

class CKaikoCommandDlg : public CAppointListDlg {
 public:
  static constexpr UINT kIDD = 332;
  CKaikoCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent);
};

class CHourokuCommandDlg : public CAppointListDlg {
 public:
  static constexpr UINT kIDD = 335;
  CHourokuCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent);
};

// 31 授與 and 30 沒收: a treasure and the officer on the other side.
class CItemCommandDlg : public CAppointCommandDlg {
 public:
  static constexpr int kRulerNameId = 6701, kRulerWarId = 6702, kRulerFaceId = 6710;
  CItemCommandDlg(int index, CBushou* ruler, const CItemList& items, int frame, int title, UINT idd, int itemButton,
                  CWnd* parent);
  bool SetItem(CItem* item);
  CItem* GetItem() const { return m_item; }
  const CItemList& GetItems() const { return m_items; }
  // The four abilities over the officer's treasures with (or without) one.
  static void AbilitiesWith(const CBushou* officer, CItem* item, bool add, int base[4], int bonus[4], bool& seal);

  BOOL OnInitDialog() override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  const CSkillIconRow& GetSkillRow() const { return m_skills.GetRow(); }

 protected:
  void ShowItem();
  void ShowAbilities(CColorStatic* statics, const CBushou* officer, CItem* item, bool add);
  bool ChooseItem(int captionId);
  CItemList m_items{10};
  CItem* m_item;
  int m_itemButtonId;
  CDIBButton m_itemButton;
  CColorStatic m_itemName, m_description, m_kind, m_effect, m_note;
  CFittedDIBStatic m_picture;
  CSkillIconStatics m_skills;
  CColorStatic m_rulerName, m_rulerValues[4];
  CDIBStatic m_rulerFace;
  AppointOfficerPanel m_panel;
};

class CJuyoCommandDlg : public CItemCommandDlg {
 public:
  static constexpr UINT kIDD = 334;
  static constexpr int kItemButtonId = 5720;
  CJuyoCommandDlg(CBushou* ruler, const CBushouList& receivers, const CItemList& items, CWnd* parent);
  void InitChoice();
  bool SetReceiver(CBushou* officer);
  CBushou* GetReceiver() const { return m_receiver; }
  bool CanExecute() const { return IsValidBushou(m_receiver) && IsValidItem(m_item); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CBushouList m_receivers{50};
  CBushou* m_receiver;
  CDIBButton m_choose;
};

class CBosshuuCommandDlg : public CItemCommandDlg {
 public:
  static constexpr UINT kIDD = 333;
  static constexpr int kItemButtonId = 5750;
  CBosshuuCommandDlg(CBushou* ruler, const CItemList& items, CWnd* parent);
  void InitChoice();
  CBushou* GetHolder() const;
  bool CanExecute() const { return IsValidItem(m_item); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  BOOL GetControlHelpText(int id, CString& text) override;
};

// 35 將軍: titles paired with officers while the dialog is open; the
// officers' scratch slots hold the pending titles.
class CShougunCommandDlg : public CAppointCommandDlg {
 public:
  static constexpr UINT kIDD = 337;
  static constexpr int kTitleListId = 5660, kOfficerListId = 5661, kRulerNameId = 5662, kRankId = 5663,
                       kHighestId = 5664, kRemoveId = 5665, kGiveId = 5666;
  CShougunCommandDlg(CBushou* ruler, const CBushouList& officers, const CShougunList& titles, CWnd* parent);
  void InitChoice();
  void SelectOfficer(CBushou* officer);
  void SelectTitle(CShougun* title);
  bool CanRemove() const;
  bool CanGive() const;
  void Remove();
  void Give();
  CShougun* GetPendingTitle(CBushou* officer) const;
  // Whether some officer's pending title differs from his own.
  bool HasChanges() const;
  CBushou* GetPendingHolder(CShougun* title) const;
  // The officers whose title changes (what Execute hands back).
  void TakeResults();
  const CBushouList& GetResult() const { return m_result; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM id, LPARAM header, LRESULT* result) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  void FillLists();
  void RedrawPairs();
  CBushouList m_officers{50};
  CShougunList m_titles{10};
  CBushouList m_result{50};
  CBushou* m_selOfficer;
  CShougun* m_selTitle;
  CShougunListCtrl m_titleList;
  CBushouListCtrl m_officerList;
  CDIBButton m_remove, m_give;
  CColorStatic m_rulerName, m_rank, m_highest;
};

// Runs an appointment dialog through the commands' dialogs.
int RunAppointDialog(CMainCommandDlg& dlg);

// The columns of the list in which an appointment dialog's choose button
// lets the ruler pick (officer list column ids; treasure list column ids for
// the confiscation); empty for a command without such a list.
std::span<const BYTE> AppointChooserColumns(int command);
