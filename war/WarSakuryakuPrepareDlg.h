#pragma once
// The strategy preparation: before the field battle a side buys the
// strategies it means to use from its stratagem budget. The left list
// offers what the side may prepare, the right one shows what it has; OK
// writes the prepared records into the war, Cancel leaves the war as it
// was. The campaign's form offers fewer kinds.
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/WarListDlg.h"
#include "war/WarSakuryaku.h"

class CWarButaiList;

// The add and remove buttons: an arrow on a small plate, pointing where the
// strategy goes. Pictures 3407 and 3408 are the appointment dialog's 72 x 24
// plates worded 授與 and 解除, which would read the wrong way round on these
// 32 x 32 buttons (remove would say 授與), so the arrow is drawn instead.
class CWarShiftButton : public CDIBButton {
 public:
  explicit CWarShiftButton(bool right) : m_right(right) {}
  void DrawItem(const DRAWITEMSTRUCT* item) override;

 private:
  bool m_right;
};

class CWarSakuryakuPrepareDlg : public CWarPlainDlg {
  DECLARE_DYNAMIC(CWarSakuryakuPrepareDlg)
 public:
  static constexpr UINT kIDD = 212;
  static constexpr int kOfferId = 3110, kPreparedId = 3111, kAddId = 3112, kRemoveId = 3113, kPointsId = 3114;
  static constexpr int kPreparedSlots = 30;
  static constexpr UINT_PTR kTimerId = 0x100D4;

  // side 0 the attacker, 3 the defender.
  CWarSakuryakuPrepareDlg(int side, CWnd* parent);

  // Whether the side may prepare the kind with these units.
  virtual bool IsSakuryakuAvailable(int kind, int side, const CWarButaiList& units) const;

  // The player's operations (the buttons and list clicks send these).
  void OnOfferClick();
  void OnPreparedClick();
  void Add();
  void Remove();
  void OnTick();

  int GetPoints() const { return m_points; }
  int GetFullPoints() const { return m_fullPoints; }
  // Prepared records of the kind.
  int CountPrepared(int kind) const;
  CWarSakuryakuListCtrl& GetOfferList() { return m_offer; }
  CWarSakuryakuListCtrl& GetPreparedList() { return m_prepared; }
  CWnd& GetAddButton() { return m_add; }
  CColorStatic& GetPointsText() { return m_pointsText; }
  // The row of a kind in a list, -1 when it is not shown.
  static int FindKindRow(const CGameListCtrl& list, int kind);
  static int GetSelectedRow(const CGameListCtrl& list);

  const ControlLayout* GetControlLayout() override;
  BOOL InitControls() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void FillOffer();
  void FillPrepared();
  void ShowPoints();
  // The selected record of a list, null when none is.
  CWarSakuryaku* SelectedRecord(const CGameListCtrl& list) const;
  CString Description(int kind, int none) const;

  CColorStatic m_pointsText;
  CDIBButton m_cancel, m_ok;
  CWarShiftButton m_remove{false}, m_add{true};
  CWarSakuryakuListCtrl m_prepared;
  CWarSakuryakuListCtrl m_offer;
  CWarSakuryaku m_offerRecords[kSakuryakuKinds];
  CWarSakuryaku m_preparedRecords[kPreparedSlots];
  int m_side;
  int m_points = 0;
  int m_fullPoints = 0;
  bool m_preparedClicked = false;
  bool m_offerClicked = false;
  UINT_PTR m_timer = 0;
};

// The tactics campaign's form: no 造謠, 反間, 急援 or 暗殺, and nothing from
// 聖旨 on.
class CWarSakuryakuPrepareCampaignDlg : public CWarSakuryakuPrepareDlg {
 public:
  using CWarSakuryakuPrepareDlg::CWarSakuryakuPrepareDlg;
  bool IsSakuryakuAvailable(int kind, int side, const CWarButaiList& units) const override;
};
