#pragma once
// 評定: the ruler sets, in one dialog, the policy of every city of his force
// that has a head, ten rows at a time, and for 防備 and 軍備 the city they aim
// at. While the dialog is open the cities' scratch slots hold the pending
// settings; Execute hands back the heads of the cities that changed.
#include "commands/player/CommandReportDlg.h"
#include "platform/mfc/Controls.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "engine/Random.h"
#include "ui/MiddleMapCtrl.h"

// A picture button that shows a policy: row = the policy, column = the
// button's state. A policy outside 0-5 draws the disabled face of row 0.
class CPolicyButton : public CDIBButton {
 public:
  static constexpr int kNoPolicy = 255;
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetPolicy(int policy, BOOL redraw);
  int GetPolicy() const { return m_policy; }

 private:
  int m_policy = 0;
};

class CHyoujouRow {
 public:
  static constexpr int kNameId = 5610, kPolicyId = 5620, kTargetId = 5630, kTargetNameId = 5640;
  static constexpr int kRefreshName = 1, kRefreshPolicy = 2, kRefreshTarget = 4;
  void Create(CMainCommandDlg& dlg, int row);
  void SetImages();
  void SetToshi(CToshi* city, BOOL refresh);
  void Refresh(int flags);
  void Enable(BOOL on);
  CToshi* GetToshi() const { return m_city; }
  CPolicyButton& PolicyButton() { return m_policy; }
  CDIBButton& TargetButton() { return m_target; }

 private:
  CColorStatic m_name, m_targetName;
  CPolicyButton m_policy;
  CDIBButton m_target;
  CToshi* m_city = nullptr;
};

class CHyoujouCommandDlg : public CAppointCommandDlg {
 public:
  static constexpr UINT kIDD = 336;
  static constexpr int kMapId = 5600, kSortCityId = 5601, kSortPolicyId = 5602, kSortTargetId = 5603,
                       kScrollId = 5604;
  static constexpr int kRows = 10;

  // From the heads of the cities (the command's form) or from the cities.
  CHyoujouCommandDlg(CBushou* ruler, const CBushouList& heads, const CToshiList& targets, CWnd* parent);
  CHyoujouCommandDlg(CBushou* ruler, const CToshiList& cities, const CToshiList& targets, CWnd* parent);

  // The pending settings start as the real ones.
  void InitChoice();
  // The player's operations on the row at i (0-9) of the page shown.
  void CyclePolicy(int row);
  using CTavoDlg::SetTarget;
  bool SetTarget(int row, CToshi* target);
  void SortBy(int buttonId);
  // A scroll bar code with its thumb position; a mouse wheel delta.
  void Scroll(int code, int pos);
  void Wheel(int delta);
  int GetOffset() const { return m_offset; }
  // The bar runs over every city with a page of ten rows, so its thumb and
  // the offset both stop at the last full page.
  int GetScrollLimit() const { return MaxInt(m_cities.GetCount() - kRows, 0); }
  int GetVisible() const { return MinInt(m_cities.GetCount(), kRows); }
  CToshi* GetRowToshi(int row) const;
  const CToshiList& GetCities() const { return m_cities; }
  CHyoujouRow& GetRow(int i) { return m_rows[i]; }
  // The heads of the changed cities (what Execute hands back).
  void TakeResults();
  const CBushouList& GetResult() const { return m_result; }
  // Whether some city's pending settings differ from its own.
  bool HasChanges() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  void UpdateContents(int flags) override;
  void UpdateExecute();
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  void ScrollTo(int offset);
  CBushouList m_result{50};
  CHyoujouRow m_rows[kRows];
  CMiddleMapInformationCtrl m_map;
  CToshiList m_cities{10};
  CToshiList m_targets{10};
  int m_offset = 0;
  int m_sortBits = 0;
  CScrollBar m_scroll;
  CDIBButton m_sort[3];
};
