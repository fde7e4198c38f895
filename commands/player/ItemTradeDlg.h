#pragma once
// Trading treasures with the merchant of the officer's city: the buying
// dialog shows this month's offer in a picker of up to three treasures, the
// selling dialog one of the officer's own treasures, each with the abilities
// it makes, its skills and the gold before and after.
#include <memory>

#include "app/VOCtrl.h"
#include "commands/player/CommandReportDlg.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/VOCtrlDlg.h"
#include "commands/player/SkillIconStatics.h"

// Up to three treasures side by side with their names and prices for the
// buyer; a click selects one and is passed on to the dialog.
class CItemPickerVOCtrl : public CImageVOCtrl {
 public:
  static constexpr int kSlots = 3;
  // Each treasure's name under its picture: room for the 14 bytes a
  // treasure's name holds (seven characters), where 96 pixels showed six,
  // and so five pixels in from the picture's left rather than twelve.
  static constexpr int kNameLeft = 5, kNameWidth = 112;
  ~CItemPickerVOCtrl() override;
  // Takes over the dialog's control `id`; FALSE without the control or the
  // background picture.
  using CImageVOCtrl::Create;
  BOOL Create(int id, CWnd* dialog, CGameDoc* doc, CBushou* buyer);
  // Keeps the first three of the list.
  void SetItems(const CItemList& list);
  // The treasure's slot; an absent one selects nothing.
  void SelectItem(CItem* item, BOOL redraw);
  // Outside 0..2 nothing is selected.
  void Select(int slot);
  // The treasure in the selected slot, the none treasure for an empty one.
  CItem* GetSelected() const;
  int GetSelectedSlot() const { return m_slot; }
  const CItemList& GetItems() const { return m_items; }
  static CRect SlotRect(int slot);
  // The slot holding the point (control coordinates), -1 for none.
  int SlotAt(CPoint pt) const;

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void Redraw() override;
  void DrawFrame();
  void Release();

  CGameDoc* m_doc = nullptr;
  int m_id = -1;
  CBushou* m_buyer = nullptr;
  CItemList m_items{10};
  int m_slot = 1;
  bool m_created = false;
  CVOWindowNotify m_notify;
};

// What both trading dialogs show of a treasure.
class CItemTradeDlg : public CCommandReportDlg {
 public:
  CItemTradeDlg(int index, CBushou* officer, const CItemList& items, int frameImage, int titleImage, UINT idd,
                CWnd* parent);
  CItem* GetChosen() const { return m_chosen; }
  // "%3d(+%2d)" or "%3d(   )", or "100(100)" for a charisma the seal makes.
  CString GetAbilityText(int ability) const;
  // The raised ability and its amount ("智力 +5", "魅力 100").
  CString GetEffectText() const;
  // The gold before and after the trade.
  virtual int GetGoldAfter() const = 0;
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  // Whether the officer's abilities are counted with the chosen treasure.
  virtual bool WithChosen() const = 0;
  void BindSkillIcons(int firstId, int left, int top);
  void ShowTreasure(CColorStatic& kind, CColorStatic& effect, CColorStatic& special, CColorStatic& gold,
                    CColorStatic* abilities);

  CItem* m_chosen;
  CItemList m_items{10};
  CSkillIconStatics m_skills;
};

class CBuyItemDlg : public CItemTradeDlg {
 public:
  static constexpr UINT kIDD = 353;
  static constexpr int kPickerId = 6220, kGoldId = 6221, kWarId = 6222, kKindId = 6226, kEffectId = 6227,
                       kFirstIconId = 6228, kSpecialId = 6234, kTextId = 6235;

  CBuyItemDlg(CBushou* officer, const CItemList& offer, CWnd* parent);
  // The opening's choice: the first treasure on offer.
  void InitChoice();
  void SetChosen(CItem* item);
  // A buying action for the choice would pass its check.
  bool CanExecute() const;
  int GetGoldAfter() const override;
  CItemPickerVOCtrl& GetPicker() { return m_picker; }

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 protected:
  bool WithChosen() const override { return true; }

 private:
  CItemPickerVOCtrl m_picker;
  CColorStatic m_gold, m_kind, m_effect, m_special, m_text, m_abilities[4];
};

class CSellItemDlg : public CItemTradeDlg {
 public:
  static constexpr UINT kIDD = 352;
  static constexpr int kChooseId = 6060, kNameId = 6061, kPictureId = 6062, kTextId = 6063, kPriceId = 6064,
                       kGoldId = 6065, kWarId = 6066, kKindId = 6070, kEffectId = 6071, kFirstIconId = 6072,
                       kSpecialId = 6078;

  CSellItemDlg(CBushou* officer, const CItemList& items, CWnd* parent);
  // A single treasure is chosen at once; with several the player chooses.
  void InitChoice();
  void SetChosen(CItem* item);
  bool CanChoose() const { return m_items.GetCount() > 1; }
  bool CanExecute() const;
  int GetGoldAfter() const override;

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 protected:
  bool WithChosen() const override { return false; }

 private:
  CDIBButton m_choose;
  CDIBStatic m_picture;
  CColorStatic m_name, m_text, m_price, m_gold, m_kind, m_effect, m_special, m_abilities[4];
};
